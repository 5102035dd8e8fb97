#include "game/tictactoe/SveLevo.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/tictactoe/TicTacToeLayout.h"

namespace tictactoe {

void PinToEdge(engine::Component& c, float screenX) {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam)
        return;
    auto& t = c.GetTransform();
    if (engine::Screen::Width() > engine::Screen::Height()) {
        // A landscape screen lays the bars out in a column of the portrait width, beside the board.
        engine::Vector3 local = t.LocalPosition();
        local.x = screenX <= 0 ? -kHalfWidth : kHalfWidth;
        t.SetLocalPosition(local);
        return;
    }
    engine::Vector3 p = t.Position();
    float depth = p.z - cam->GetTransform().Position().z;
    p.x = cam->ScreenToWorldPoint({screenX, 0, depth}).x;
    t.SetPosition(p);
}

void SveLevo::Start() {
    PinToEdge(*this, 0);
}

}  // namespace tictactoe
