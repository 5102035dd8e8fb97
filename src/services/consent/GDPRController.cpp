/*
 * Carries the player from the age question to the next scene through a chain of callbacks. Awake
 * connects the age screen, Start either waits for an age or calls RequestGdprStatus, and the
 * module's answers pass through OnConsentInfoUpdated, OnLoadConsentForm and OnShowForm until
 * ContinueToApp loads the scene. The flags alreadyReturned, timedOut and didContinueToApp settle
 * the race between those answers and the watchdog. The age lives in the preferences, so it has to
 * be stored before the consent request reads it back.
 */
#include "services/consent/GDPRController.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ServiceHooks.h"

namespace consent {

GDPRController* GDPRController::instance = nullptr;
bool GDPRController::isFormAvailable = false;

using ads::sdk::ConsentForm;
using ads::sdk::ConsentStatus;
using ads::sdk::FormError;
using engine::Log;

template <class F>
auto GDPRController::Guarded(F f) {
    // The weak_ptr is tested before `this` is used, since the module may hold the callback longer
    // than the controller lives. The return type is deduced, so this definition must stay above
    // the members that call it.
    return [weak = std::weak_ptr<bool>(alive), this, f](auto&&... args) {
        if (weak.expired())
            return;
        (this->*f)(std::forward<decltype(args)>(args)...);
    };
}

int GDPRController::UserAge() {
    return engine::PlayerPrefs::GetInt(userAgePrefsKey, kAgeWhenUnknown);
}

void GDPRController::SetUserAge(int age) {
    engine::PlayerPrefs::SetInt(userAgePrefsKey, age);
    engine::PlayerPrefs::Save();
}

// A stored 12 gives true, a stored 13 false. A missing age also gives false, so a caller that must
// tell unknown from grown-up has to check the key itself.
bool GDPRController::IsUserUnderAge() {
    return engine::PlayerPrefs::HasKey(userAgePrefsKey) && UserAge() < age_gate;
}

void GDPRController::Awake() {
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    // A later consent scene brings its own controller; it takes over from the old one.
    if (instance && instance != this)
        engine::GameObject::Destroy(instance->GetGameObject());
    instance = this;
    // The age question comes up at this scene's start; until it is answered nothing leaves the game.
    if (!engine::PlayerPrefs::HasKey(userAgePrefsKey) && useNeutralAgeScreen)
        services::ServiceHooks::AwaitAge(this);
    // Connected in Awake, before Start can show the screen, so an accepted age finds its handler
    // in place.
    if (_neutralAgeScreenController)
        _neutralAgeScreenController->acceptBtnAction = [this](int age) { UserAgeChoosen(age); };
}

void GDPRController::OnDestroy() {
    *alive = false;
    services::ServiceHooks::DropAgeQuestion(this);
    // If a replaced controller is destroyed after its successor has registered, the successor must
    // stay in `instance`.
    if (instance == this)
        instance = nullptr;
}

void GDPRController::Start() {
    if (_neutralAgeScreenController)
        _neutralAgeScreenController->DeactivateScreen();
    if (!engine::PlayerPrefs::HasKey(userAgePrefsKey) && useNeutralAgeScreen) {
        Log::Error("GDPR_TAG PresentNeutralAgeScreenIfNeeded age still not defined");
        if (_neutralAgeScreenController)
            _neutralAgeScreenController->ActivateScreen();
        // The watchdog is not running yet, so the player may take any time over the age;
        // UserAgeChoosen resumes the flow.
        return;
    }
    Log::Error("GDPR_TAG PresentNeutralAgeScreenIfNeeded age already defined, request gdor status");
    RequestGdprStatus();
}

void GDPRController::UserAgeChoosen(int age) {
    Log::Error("GDPR_TAG UserAgeChoosen---> " + std::to_string(age));
    // Stored first, because RequestGdprStatus below derives the under-age tag from the
    // preferences.
    SetUserAge(age);
    services::ServiceHooks::AgeAnswered();
    if (_neutralAgeScreenController)
        _neutralAgeScreenController->DeactivateScreen();
    RequestGdprStatus();
}

void GDPRController::RequestGdprStatus() {
    Log::Info("gdpr RequestGdprStatus");
    // Armed ahead of the early return below, so that path still reaches ContinueToApp.
    Invoke([this] { TimedOut(); }, kWatchdogSeconds, "TimedOut");
    if (_loader)
        _loader->SetActive(true);
    ads::sdk::ConsentRequestParameters parameters;
    // The test flag has no effect without listed devices. In test mode the under-age tag is fixed
    // to false, whatever age is stored.
    if (testGDPR && !testDevices.empty()) {
        Log::Info("gdpr testGDPR");
        parameters.tagForUnderAgeOfConsent = false;
        parameters.consentDebugSettings =
            ads::sdk::ConsentDebugSettings{ads::sdk::DebugGeography::EEA, testDevices};
    } else {
        parameters.tagForUnderAgeOfConsent = IsUserUnderAge();
    }
    if (!consentModule) {
        // Without a consent module nothing will answer; the watchdog opens the game.
        Log::Warning("gdpr: no consent module in this build");
        return;
    }
    consentModule->Update(parameters, Guarded(&GDPRController::OnConsentInfoUpdated));
}

void GDPRController::OnConsentInfoUpdated(std::optional<FormError> error) {
    Log::Info("gdpr OnConsentInfoUpdated");
    if (error) {
        Log::Error(error->ToString());
        Log::Info("gdpr OnConsentInfoUpdated error");
        alreadyReturned = true;
        ContinueToApp();
        return;
    }
    if (consentModule->IsConsentFormAvailable()) {
        Log::Info("gdpr OnConsentInfoUpdated IsConsentFormAvailable");
        // alreadyReturned stays false here, so the watchdog also covers the loading of the form.
        LoadConsentForm();
        return;
    }
    Log::Info("gdpr OnConsentInfoUpdated ContinueToApp");
    alreadyReturned = true;
    ContinueToApp();
}

void GDPRController::LoadConsentForm() {
    Log::Info("gdpr LoadConsentForm ");
    if (consentModule)
        consentModule->LoadForm(Guarded(&GDPRController::OnLoadConsentForm));
}

void GDPRController::OnLoadConsentForm(std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
    if (error || !form) {
        Log::Info("gdpr OnLoadConsentForm error");
        Log::Error(error ? error->ToString() : "no form");
        alreadyReturned = true;
        ContinueToApp();
        return;
    }
    _consentForm = std::move(form);
    // From here TimedOut does nothing: a player reading the form for longer than five seconds is
    // not moved on to the next scene.
    alreadyReturned = true;
    switch (consentModule->GetConsentStatus()) {
        case ConsentStatus::Required:
            isFormAvailable = true;
            Log::Info("gdpr OnLoadConsentForm Show");
            // The game is already open when the watchdog fired first; the form waits for the settings button.
            if (timedOut)
                return;
            ShowForm();
            break;
        // Consent is already given, so the form is only kept for reopening. The reload after a
        // shown form can also end here.
        case ConsentStatus::Obtained:
            Log::Info("gdpr OnLoadConsentForm ContinueToApp2");
            isFormAvailable = true;
            ContinueToApp();
            break;
        default:
            Log::Info("gdpr OnLoadConsentForm ContinueToApp");
            isFormAvailable = false;
            ContinueToApp();
            break;
    }
}

void GDPRController::ShowForm() {
    if (_consentForm)
        _consentForm->Show(Guarded(&GDPRController::OnShowForm));
}

void GDPRController::OnShowForm(std::optional<FormError> error) {
    if (error) {
        Log::Info("gdpr OnShowForm error");
        Log::Error(error->ToString());
    } else {
        LoadConsentForm();
    }
    // Does not wait for the reload above; whichever call comes second finds didContinueToApp set.
    // The same flag keeps a form reopened from inside the game from loading the scene again.
    ContinueToApp();
}

void GDPRController::TimedOut() {
    if (alreadyReturned)
        return;
    // Tells a late OnLoadConsentForm that the game is open, so it keeps a required form without
    // showing it.
    timedOut = true;
    ContinueToApp();
}

void GDPRController::ContinueToApp() {
    if (didContinueToApp)
        return;
    didContinueToApp = true;
    engine::SceneManager::LoadScene(sceneToLoadIndex);
}

void GDPRController::LoadConsentFormFromSettings() {
    if (!consentModule) {
        Log::Warning("gdpr: no consent module in this build");
        return;
    }
    // Unlike OnLoadConsentForm, this answer shows the form for Obtained too, since the player
    // asked for it, and it ignores timedOut and never calls ContinueToApp itself.
    consentModule->LoadForm([weak = std::weak_ptr<bool>(alive), this](std::shared_ptr<ConsentForm> form,
                                                                      std::optional<FormError> error) {
        if (weak.expired())
            return;
        if (error || !form) {
            Log::Info("gdpr OnLoadConsentForm error");
            Log::Error(error ? error->ToString() : "no form");
            return;
        }
        _consentForm = std::move(form);
        switch (consentModule->GetConsentStatus()) {
            case ConsentStatus::Required:
                isFormAvailable = true;
                ShowForm();
                break;
            case ConsentStatus::Obtained:
                Log::Info("gdpr OnLoadConsentForm ContinueToApp2");
                ShowForm();
                isFormAvailable = true;
                break;
            default:
                Log::Info("gdpr OnLoadConsentForm ContinueToApp");
                isFormAvailable = false;
                break;
        }
    });
}

}  // namespace consent
