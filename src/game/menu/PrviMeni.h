// The older one-page start menu: Play and More games. At the first start of a
// run it also creates the background music and counts the runs that reach
// it, asking once, on the third, for a store rating. It sets the start-up
// sound state that the creature composer reads too.
#pragma once

#include <functional>
#include <string>

#include "common/MaterialPressLook.h"
#include "engine/scene/Component.h"

namespace menu {

class PrviMeni : public engine::Component {
public:
    /// True at process start: sound is on. The creature composer reads it too.
    static inline bool sound = true;
    /// True at process start: the menu has not started yet in this run.
    static inline bool prviPut = true;

    common::MaterialPressLook save;
    /// Makes the background-music object at the origin (the scene's template).
    std::function<engine::GameObject*()> pozSound;
    std::string rez;
    int paljenje = 0;

    void Start() override;
    void Update() override;

    void AnimateButton(engine::GameObject* btn, int Onoff);
    /// Stores the language index `p` (a decimal text) as "Lokalizacija".
    void Lokalizacija(const std::string& p);
};

}  // namespace menu
