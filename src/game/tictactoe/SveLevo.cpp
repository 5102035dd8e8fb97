#include "game/tictactoe/SveLevo.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace tictactoe {

void PrikaciNaIvicu(engine::Component& c, float screenX) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam)
        return;
    auto& t = c.GetTransform();
    engine::Vector3 p = t.Position();
    float depth = p.z - cam->GetTransform().Position().z;
    p.x = cam->ScreenToWorldPoint({screenX, 0, depth}).x;
    t.SetPosition(p);
}

void SveLevo::Start() {
    PrikaciNaIvicu(*this, 0);
}

}  // namespace tictactoe
