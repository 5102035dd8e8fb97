// Forwards: this header moved to engine/math/Random.h.
#pragma once
#include "engine/math/Random.h"
