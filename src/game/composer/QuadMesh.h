// A quad's texture coordinates, in vertex order bottom left, bottom right,
// top left, top right; (0, 0) to (1, 1) shows the whole picture.
#pragma once

#include <array>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace composer {

class QuadMesh : public engine::Component {
public:
    std::array<engine::Vector2, 4> uv{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
};

}  // namespace composer
