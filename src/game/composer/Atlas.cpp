/*
 * Sets the four texture corners of the object's QuadMesh once, then disables itself. With no tiles
 * it logs a warning and leaves the quad as it is.
 */
#include "game/composer/Atlas.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "game/composer/QuadMesh.h"

namespace composer {

void Atlas::Start() {
    y1 *= 2;
    y2 *= 2;
    if (Tiles == 0) {
        engine::Log::Warning("Atlas on '" + GetGameObject()->Name() +
                             "' has no tiles; the quad keeps its picture");
    } else if (auto* quad = GetGameObject()->GetComponent<QuadMesh>()) {
        // The cast keeps the fraction: with 4 tiles, 1 gives 0.25.
        auto u = [this](int v) { return float(v) / Tiles; };
        quad->uv = {{{u(x1), u(y1)}, {u(x2), u(y1)}, {u(x1), u(y2)}, {u(x2), u(y2)}}};
    }
    // Its work is done once; the component leaves the object.
    SetEnabled(false);
}

}  // namespace composer
