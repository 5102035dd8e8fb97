// Forwards: this header moved to engine/scene/Physics.h.
#pragma once
#include "engine/scene/Physics.h"
