// Forwards: this header moved to engine/scene/Component.h.
#pragma once
#include "engine/scene/Component.h"
