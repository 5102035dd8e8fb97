// Keeps a group at an edge or corner of the safe area whatever the window's
// shape: each frame it places its object at an anchor of the main camera's
// (or a canvas's) safe area and, given the group's size, scales it down just
// enough to fit. A group may also say where it stands on a landscape screen,
// whose safe area would be a narrow column in the middle: a part of the whole
// width, which it may grow to fill. The builder sets it up once; window
// resizes and turns follow by themselves.
#pragma once

#include <optional>

#include "common/SceneKit.h"
#include "engine/scene/Component.h"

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

    /// On a screen wider than tall, where the group stands instead: `anchor`
    /// and `offset` within `region` of the whole visible area (0..1 across,
    /// (0, 0) the bottom left), growing up to `maxScale` to use its room.
    struct Landscape {
        Area region{{0, 0}, {1, 1}};
        Vector2 anchor{0.5f, 0.5f};
        Vector2 offset;
        float maxScale = 1;
        /// The group's size here, where it differs from the portrait one; zero: the same.
        Vector2 fitSize;
    };
    std::optional<Landscape> landscape;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    /// Places (and scales) the object now.
    void Apply();
};

/// Keeps `group` at `anchor` of the safe area, `offset` from it, shrunk to fit when `fitSize` is given.
AnchorToSafeArea* Anchor(GameObject* group, Vector2 anchor, Vector2 offset, Vector2 fitSize = {},
                         float margin = 0);
/// The same, and on a landscape screen as `landscape` says.
AnchorToSafeArea* Anchor(GameObject* group, Vector2 anchor, Vector2 offset, Vector2 fitSize, float margin,
                         const AnchorToSafeArea::Landscape& landscape);

}  // namespace kit
