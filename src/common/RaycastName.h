// The name of the object under a screen point, as every scene controller picks
// what a finger or the mouse is on: a ray from the main camera through the
// point taken at depth 4.71, at most 30 units long.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace engine {
class Camera;
}

namespace common {

constexpr float kPickDepth = 4.71f;
constexpr float kPickDistance = 30.0f;

/// Name of the first object hit, or the empty text when nothing is hit.
std::string RaycastFunct(engine::Vector2 screenPoint);
/// The same through a given camera (a scene's HUD camera); none gives the empty text.
std::string RaycastFunct(const engine::Camera* camera, engine::Vector2 screenPoint);
/// The name under the primary pointer (the mouse, or the first finger), through the main camera.
std::string NameUnderPointer();
/// The same through a given camera.
std::string NameUnderPointer(const engine::Camera* camera);

}  // namespace common
