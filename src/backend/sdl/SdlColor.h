// The one conversion from the engine's float colours (0 to 1 per channel) to
// the 8-bit channels SDL draws with: clamped, then rounded to the nearest step.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace backend {

/// One colour channel as a byte.
inline Uint8 ColorByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline SDL_Color ToSdl(engine::Color c) {
    return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
}

}  // namespace backend
