// Keeps a portrait layout on screen whatever the window's shape: the camera
// shows at least the layout's height and, on windows narrower than the
// layout, zooms out just enough that its whole width still fits. Tall phones
// then show more above and below, which layouts fill by anchoring to edges.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace kit {

class FitWidthCamera : public engine::Component {
public:
    /// Half the layout's height and width, in world units.
    float halfHeight = 9.6f;
    float halfWidth = 5.4f;

    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
    engine::Camera* camera = nullptr;
};

/// The camera size that shows a layout of these half sizes on the current screen.
float FittedCameraSize(float halfHeight, float halfWidth);

/// Gives the scene's main camera a FitWidthCamera and returns the size it starts with.
float FitCameraToWidth(engine::Camera* camera, float halfHeight, float halfWidth);

}  // namespace kit
