/*
 * Detaches a sprite's material from its other users on first request.
 */
#include "engine/render/Rendering.h"

namespace engine {

Material& SpriteRenderer::OwnMaterial() {
    if (!ownsMaterial) {
        // Null yields a white, pictureless Material.
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial = true;
    }
    return *sharedMaterial;
}

}  // namespace engine
