// Forwards: this header moved to engine/render/RenderList.h.
#pragma once
#include "engine/render/RenderList.h"
