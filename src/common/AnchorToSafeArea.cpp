/*
 * Works out an object's place from the visible area of its canvas or, without one, of the main
 * camera. The two Anchor functions attach the component and fill in its fields. Apply derives
 * scale and position from those fields and the current view, not from the last result, so running
 * it every frame does not add up.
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

AnchorToSafeArea* Anchor(GameObject* group, Vector2 anchor, Vector2 offset, Vector2 fitSize, float margin,
                         const AnchorToSafeArea::Landscape& landscape) {
    auto* a = Anchor(group, anchor, offset, fitSize, margin);
    a->landscape = landscape;
    return a;
}

void AnchorToSafeArea::Apply() {
    Area visible;
    if (canvas) {
        visible = VisibleArea(*canvas);
    } else if (engine::Camera* camera = engine::Camera::Main()) {
        visible = VisibleArea(*camera);
    } else {
        // With neither a canvas nor a main camera, the object keeps its last place and scale.
        return;
    }
    Vector2 size = visible.Size();
    // A square view does not count as landscape and uses the safe area below.
    if (landscape && size.x > size.y) {
        Area room{{visible.min.x + margin, visible.min.y + margin},
                  {visible.max.x - margin, visible.max.y - margin}};
        Vector2 roomSize = room.Size();
        // The region's fractions are taken of the room inside the margins: with a room from -8 to
        // 8 across, fractions 0.5 to 1 give 0 to 8.
        Area region{
            room.min + Vector2{roomSize.x * landscape->region.min.x, roomSize.y * landscape->region.min.y},
            room.min + Vector2{roomSize.x * landscape->region.max.x, roomSize.y * landscape->region.max.y}};
        float scale = 1;
        Vector2 fit = landscape->fitSize.x > 0 || landscape->fitSize.y > 0 ? landscape->fitSize : fitSize;
        if (fit.x > 0 || fit.y > 0) {
            scale = FitScale(fit, region, landscape->maxScale);
            GetTransform().SetLocalScale({scale, scale, 1});
        }
        // The offset scales with the group, so at scale 0.5 an offset of 2 becomes 1.
        Vector2 at = region.At(landscape->anchor, landscape->offset * scale);
        Vector3 position = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({at.x, at.y, position.z});
        return;
    }
    Area safe = SafeArea(visible, margin);
    float scale = 1;
    if (fitSize.x > 0 || fitSize.y > 0) {
        scale = FitScale(fitSize, safe);
        GetTransform().SetLocalScale({scale, scale, 1});
    }
    Vector2 at = safe.At(anchor, offset * scale);
    Vector3 position = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({at.x, at.y, position.z});
}

}  // namespace kit
