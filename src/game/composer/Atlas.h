// Shows one tile of a tiled picture on the quad of its object: when its scene
// starts it sets the quad's texture coordinates to the tile's corners and
// then leaves the object. Rows count double, as the tile sheets are laid out
// with two rows per tile height.
#pragma once

#include "engine/scene/Component.h"

namespace composer {

class Atlas : public engine::Component {
public:
    int x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    /// Tiles per side of the picture.
    float Tiles = 1;

    void Start() override;
};

}  // namespace composer
