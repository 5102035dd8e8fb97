// Forwards: this header moved to engine/render/Camera.h.
#pragma once
#include "engine/render/Camera.h"
