// Forwards: this header moved to engine/scene/TrackedList.h.
#pragma once
#include "engine/scene/TrackedList.h"
