// Keeps a group at an edge or corner of the safe area whatever the window's
// shape: each frame it places its object at an anchor of the main camera's
// (or a canvas's) safe area and, given the group's size, scales it down just
// enough to fit. The builder sets it up once; window resizes follow by
// themselves.
#pragma once

#include "common/SceneKit.h"
#include "engine/Component.h"

namespace kit {

class AnchorToSafeArea : public engine::Component {
public:
    /// Where in the safe area the object stands: (0, 0) bottom left, (1, 1) top right.
    Vector2 anchor{0.5f, 0.5f};
    /// From the anchor point to the object, in units at full scale.
    Vector2 offset;
    /// The group's size at full scale; zero leaves the scale alone.
    Vector2 fitSize;
    /// Kept free on every side of the safe area.
    float margin = 0;
    /// Lays out in this canvas's reference units instead of the main camera's world.
    engine::Canvas* canvas = nullptr;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    /// Places (and scales) the object now.
    void Apply();
};

/// Keeps `group` at `anchor` of the safe area, `offset` from it, shrunk to fit when `fitSize` is given.
AnchorToSafeArea* Anchor(GameObject* group, Vector2 anchor, Vector2 offset, Vector2 fitSize = {},
                         float margin = 0);

}  // namespace kit
