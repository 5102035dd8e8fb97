// Fireworks over a winner's quarter: while its object is shown, a burst of
// sparks goes up at once and again every half second, each from a new spot.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace fourplayer {

class Fireworks : public engine::Component {
public:
    engine::ParticleSystem* sparks = nullptr;
    /// Half the width and height of the area the bursts come from, around the object.
    engine::Vector2 halfArea{2, 3};
    int perBurst = 40;
    float interval = 0.5f;

    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

private:
    void Burst();
};

}  // namespace fourplayer
