/*
 * Moves one emitter to a random local spot and fires it, first directly and then by a repeating
 * timer whose first call waits one interval.
 */
#include "game/fourplayer/Fireworks.h"

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace fourplayer {

void Fireworks::OnEnable() {
    Burst();
    InvokeRepeating([this] { Burst(); }, interval, interval, "Prasak");
}

void Fireworks::Burst() {
    if (!sparks)
        return;
    float x = engine::Random::Range(-halfArea.x, halfArea.x);
    float y = engine::Random::Range(-halfArea.y, halfArea.y);
    sparks->GetTransform().SetLocalPosition({x, y, 0});
    sparks->Emit(perBurst);
}

}  // namespace fourplayer
