/*
 * Works out an object's scale and position afresh from the currently visible area on each call,
 * keeping nothing between calls.
 */
#include "common/AnchorToSafeArea.h"

namespace kit {

AnchorToSafeArea* Anchor(GameObject* group, Vector2 anchor, Vector2 offset, Vector2 fitSize, float margin) {
    auto* a = group->AddComponent<AnchorToSafeArea>();
    a->anchor = anchor;
    a->offset = offset;
    a->fitSize = fitSize;
    a->margin = margin;
    return a;
}

void AnchorToSafeArea::Apply() {
    Area visible;
    if (canvas) {
        visible = VisibleArea(*canvas);
    } else if (engine::Camera* camera = engine::Camera::Main()) {
        visible = VisibleArea(*camera);
    } else {
        // With neither a canvas nor a main camera, the object stays where it was.
        return;
    }
    Area safe = SafeArea(visible, margin);
    float scale = 1;
    if (fitSize.x > 0 || fitSize.y > 0) {
        scale = FitScale(fitSize, safe);
        GetTransform().SetLocalScale({scale, scale, 1});
    }
    // The offset shrinks with the group: at scale 0.5, an offset of 2 units moves it by 1.
    Vector2 at = safe.At(anchor, offset * scale);
    Vector3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x, at.y, position.z});
}

}  // namespace kit
