// Plays a clip each time its object is shown: the pop of a dialog or a banner,
// the beat of a hint.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Animation.h"

namespace common {

class PlayClipWhenShown : public engine::Component {
public:
    engine::Animation* animation = nullptr;
    std::string clip;

    void OnEnable() override {
        if (animation)
            animation->Play(clip);
    }
};

}  // namespace common
