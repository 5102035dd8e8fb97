// Forwards: this header moved to engine/platform/Backend.h.
#pragma once
#include "engine/platform/Backend.h"
