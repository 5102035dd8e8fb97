// The first dialog of the menu: play, tutorial, more games, privacy policy,
// the consent settings button and the sound switch. Escape quits the game.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/shared/Komunikacija.h"

namespace menu {

class EntryDialog : public engine::Component {
public:
    engine::GameObject* soundOnObject = nullptr;
    engine::GameObject* soundOffObject = nullptr;
    engine::GameObject* consentBtn = nullptr;
    engine::GameObject* optionsDialog = nullptr;
    bool startedEscape = false;

    // Answers of the consent and remote-configuration services, wired by the
    // services when they run; until then there is no form and no button.
    std::function<bool()> isFormAvailable;
    std::function<bool()> revokeConsentSettingsRequired;
    std::function<void()> loadConsentFormFromSettings;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void RefreshSound();
    void DisableSoundClicked();
    void EnableSoundClicked();
    void PlayButtonClicked();
    void MoreGamesButtonClicked();
    void TutorialButtonClicked();
    void PrivacyButtonClicked();
    void ConsentBttnClicked();
};

/// Settings path of the privacy-policy address.
inline constexpr char kPrivacyPolicySetting[] = "store.privacyPolicyUrl";

}  // namespace menu
