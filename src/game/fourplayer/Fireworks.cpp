#include "game/fourplayer/Fireworks.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace fourplayer {

void Vatromet::OnEnable() {
    Prasak();
    InvokeRepeating([this] { Prasak(); }, razmak, razmak, "Prasak");
}

void Vatromet::Prasak() {
    if (!iskre)
        return;
    float x = engine::Random::Range(-poluprostor.x, poluprostor.x);
    float y = engine::Random::Range(-poluprostor.y, poluprostor.y);
    iskre->GetTransform().SetLocalPosition({x, y, 0});
    iskre->Emit(poPrasku);
}

}  // namespace fourplayer
