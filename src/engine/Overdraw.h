// Forwards: this header moved to engine/render/Overdraw.h.
#pragma once
#include "engine/render/Overdraw.h"
