// Forwards: this header moved to engine/render/Rendering.h.
#pragma once
#include "engine/render/Rendering.h"
