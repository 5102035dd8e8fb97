// Values that outlive a scene but are never stored.
#pragma once

#include <string>

namespace shared {

struct Constants {
    /// The scene a tutorial opens when it ends; the menus set it before opening one.
    static inline std::string sceneToLoadAfterTutorial = "MainScene";
};

}  // namespace shared
