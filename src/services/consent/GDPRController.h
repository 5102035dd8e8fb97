// The consent flow before the game opens. A player whose age is not stored
// picks a birth year on the neutral age screen; the age is stored; the consent
// module is asked whether a privacy form is needed, and the form is shown when
// it is; then the next scene opens. A five-second watchdog opens the game even
// when the module never answers, and the scene is requested at most once.
// The controller survives the scene change, so the entry screen's consent
// button can show the form again later (LoadConsentFormFromSettings).
//
// The stored age (UserAge, IsUserUnderAge) is class-wide: the ad manager and
// the analytics read it without a controller, for example as
//     std::function<bool()> underAge = &consent::GDPRController::IsUserUnderAge;
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/sdk/ConsentModule.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "services/consent/NeutralAgeScreenController.h"

namespace consent {

class GDPRController : public engine::Component {
public:
    NeutralAgeScreenController* _neutralAgeScreenController = nullptr;
    engine::GameObject* _loader = nullptr;
    std::vector<std::string> testDevices;
    bool testGDPR = false;
    bool useNeutralAgeScreen = true;
    int sceneToLoadIndex = -1;
    bool alreadyReturned = false;
    bool timedOut = false;
    std::shared_ptr<ads::sdk::ConsentForm> _consentForm;
    bool didContinueToApp = false;

    /// The AdMob SDK's consent module, handed in by the scene's builder.
    ads::sdk::ConsentModule* consentModule = nullptr;

    static GDPRController* instance;
    /// A consent form exists that the user can open again.
    static bool isFormAvailable;
    static constexpr const char* userAgePrefsKey = "userAgePrefsKey";
    static constexpr int age_gate = 13;
    /// What the age reads as while none is stored.
    static constexpr int kAgeWhenUnknown = 19;

    /// The stored age (19 when none is stored).
    static int UserAge();
    /// Stores the age and saves the preferences at once.
    static void SetUserAge(int age);
    /// True only when an age is stored and it is below age_gate.
    static bool IsUserUnderAge();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UserAgeChoosen(int age);
    void RequestGdprStatus();
    void OnConsentInfoUpdated(std::optional<ads::sdk::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ads::sdk::ConsentForm> form,
                           std::optional<ads::sdk::FormError> error);
    void OnShowForm(std::optional<ads::sdk::FormError> error);
    void TimedOut();
    void ContinueToApp();

    /// The entry screen's consent button: loads the form and shows it again.
    void LoadConsentFormFromSettings();
    void ShowFormFromSettings() { LoadConsentFormFromSettings(); }

    /// Seconds the flow waits for the consent module before opening the game.
    static constexpr float kWatchdogSeconds = 5.0f;

private:
    void ShowForm();
    /// Answers of the module may come after this controller is gone; they then do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    template <class F>
    auto Guarded(F f);
};

/// Name of the controller's object.
inline constexpr char kGdprControllerObject[] = "GDPRController";

}  // namespace consent
