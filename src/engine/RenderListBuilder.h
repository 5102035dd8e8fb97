// Forwards: this header moved to engine/render/RenderListBuilder.h.
#pragma once
#include "engine/render/RenderListBuilder.h"
