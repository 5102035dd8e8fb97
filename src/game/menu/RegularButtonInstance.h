// Gives a button the menus' click sound: attached next to an engine button, it
// plays the shared sound manager's click on every click of that button.
#pragma once

#include "engine/scene/Component.h"

namespace menu {

class RegularButtonInstance : public engine::Component {
public:
    bool playSoundOnClick = true;

    void Start() override;
    void ButtonClick();
};

}  // namespace menu
