// Keeps a scene's backdrop picture (and its tap area, when it has one) covering
// everything the main camera shows, in the picture's proportions, as the
// window is turned or resized: a backdrop sized once for a portrait screen
// would leave bands at the sides of a landscape one, where taps on the
// background would find nothing.
#pragma once

#include "common/SceneKit.h"
#include "engine/scene/Component.h"

namespace kit {

class BackdropCover : public engine::Component {
public:
    /// The picture's proportions (width over height).
    float aspect = kReferenceAspect;

    void Start() override { Cover(); }
    void Update() override { Cover(); }

private:
    void Cover();
};

/// Gives the backdrop's object a BackdropCover.
BackdropCover* KeepCovering(const Backdrop& backdrop);

}  // namespace kit
