// Stands the grown-up check in front of the one road out of the game. A user
// whose stored age is 13 or more goes straight through; a child, or anyone
// whose age is not known (the question not answered yet, or a build without
// it), gets the check first, with a new number each time, in the device's
// language. The gate lives on a long-lived object, so it serves every scene
// and build; its card is drawn on the engine's screen layers.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Audio.h"
#include "engine/scene/Component.h"
#include "services/consent/GrownUpCheck.h"

namespace engine {
class Engine;
}

namespace consent {

class GrownUpGate : public engine::Component {
public:
    engine::AudioSource* click = nullptr;
    engine::AudioSource* wrong = nullptr;

    void Awake() override;
    void OnDestroy() override;

    /// Lets the player leave for `what` at once, or after the check (see the file's comment).
    void Ask(const std::string& what, std::function<void()> leave);
    /// True when the stored age lets the user out without the check.
    static bool KnownGrownUp();

    GrownUpCheck& Check() { return check; }
    static GrownUpGate* instance;

private:
    void Attach();
    GrownUpCheck check;
    engine::Engine* attached = nullptr;
};

}  // namespace consent
