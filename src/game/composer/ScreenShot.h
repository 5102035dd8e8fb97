// A development tool: releasing P saves a picture of the screen at three
// times its size into a "Screen" folder beside the data folder, named with
// the time and the current language, for store pages and bug reports. One
// instance lives for the whole run.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace composer {

class ScreenShot : public engine::Component {
public:
    static inline ScreenShot* scrsh = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// The folder the pictures go to.
    static std::string Folder();
};

}  // namespace composer
