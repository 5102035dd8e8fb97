// The matching tutorial's "tap to go on" sign: a gently beating arrow in the
// middle of the empty board, shown while a background tap would bring the next
// message (after the reward, until the tutorial leaves). It only reads the
// tutorial's state.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/practice/TutorialMatching.h"

namespace practice {

class GoOnSign : public engine::Component {
public:
    const TutorialMatching* tutorial = nullptr;
    /// Shown and hidden; the component itself sits on an object that stays active.
    engine::GameObject* sign = nullptr;

    void Update() override;
};

}  // namespace practice
