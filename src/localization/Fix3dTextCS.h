// A label whose fixed Arabic text is shaped once when its scene starts
// (Fix3dTextCS), and its screen-space sibling, which holds the same settings
// but leaves its label to the scene (FixGUITextCS).
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace localization {

class Fix3dTextCS : public engine::Component {
public:
    std::string text;
    bool tashkeel = true;
    bool hinduNumbers = true;

    void Start() override;
};

class FixGUITextCS : public engine::Component {
public:
    std::string text;
    bool tashkeel = true;
    bool hinduNumbers = true;
};

}  // namespace localization
