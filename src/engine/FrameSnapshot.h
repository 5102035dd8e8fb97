// Forwards: this header moved to engine/render/FrameSnapshot.h.
#pragma once
#include "engine/render/FrameSnapshot.h"
