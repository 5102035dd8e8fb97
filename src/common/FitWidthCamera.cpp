/*
 * Picks the camera's orthographic size, which is half the visible height, as the larger of the
 * layout's half height and its half width divided by the aspect.
 */
#include "common/FitWidthCamera.h"

#include <algorithm>

#include "common/SceneKit.h"
#include "engine/scene/GameObject.h"

namespace kit {

void FitWidthCamera::Fit() {
    if (!camera)
        camera = GetGameObject()->GetComponent<engine::Camera>();
    if (!camera)
        return;
    float aspect = camera->Aspect();
    // With the default sizes, an aspect of 0.5 needs 5.4 / 0.5 = 10.8, which exceeds 9.6 and wins.
    float needed = aspect > 0 ? halfWidth / aspect : halfHeight;
    camera->orthographicSize = std::max(halfHeight, needed);
}

float FittedCameraSize(float halfHeight, float halfWidth) {
    float aspect = ScreenAspect();
    return std::max(halfHeight, aspect > 0 ? halfWidth / aspect : halfHeight);
}

float FitCameraToWidth(engine::Camera* camera, float halfHeight, float halfWidth) {
    auto* fit = camera->GetGameObject()->AddComponent<FitWidthCamera>();
    fit->halfHeight = halfHeight;
    fit->halfWidth = halfWidth;
    // Set at once, so the returned size already holds before the component first runs.
    camera->orthographicSize = FittedCameraSize(halfHeight, halfWidth);
    return camera->orthographicSize;
}

}  // namespace kit
