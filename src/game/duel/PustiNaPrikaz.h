// Plays a clip each time its object is shown: the pop of a dialog or a banner.
#pragma once

#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"

namespace duel {

class PustiNaPrikaz : public engine::Component {
public:
    engine::Animation* animacija = nullptr;
    std::string klip;

    void OnEnable() override {
        if (animacija)
            animacija->Play(klip);
    }
};

}  // namespace duel
