#include "game/duel/DuelSeats.h"

#include <algorithm>

#include "common/SceneKit.h"

namespace duel {

bool DuelSeats::SideBySide() {
    return kit::ScreenAspect() > 1.0f;
}

void DuelSeats::Apply() {
    if (!camera)
        camera = GetGameObject()->GetComponent<engine::Camera>();
    bool sideBySide = SideBySide();
    if (camera) {
        // The field is two halves long along the seats' line and one half wide
        // across it: the camera shows at least that, whichever way it lies.
        float aspect = camera->Aspect();
        float halfHeight = sideBySide ? halfWidth : halfLength;
        float halfScreenWidth = sideBySide ? halfLength : halfWidth;
        camera->orthographicSize = aspect > 0 ? std::max(halfHeight, halfScreenWidth / aspect) : halfHeight;
    }
    // A quarter turn clockwise brings the bottom player's edge to the left end
    // and the top player's to the right one.
    float turn = sideBySide ? -90.0f : 0.0f;
    for (const Seat& seat : seats)
        if (seat.root)
            seat.root->GetTransform().SetLocalEulerAngles({0, 0, seat.portraitTurn + turn});
    for (const Moved& m : moved) {
        if (!m.object)
            continue;
        float scale = sideBySide ? m.landscapeScale : m.portraitScale;
        m.object->GetTransform().SetLocalPosition(sideBySide ? m.landscapePosition : m.portraitPosition);
        m.object->GetTransform().SetLocalScale({scale, scale, 1});
    }
    if (middle)
        middle->GetTransform().SetLocalEulerAngles({0, 0, sideBySide ? 90.0f : 0.0f});
}

}  // namespace duel
