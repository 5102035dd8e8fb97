/*
 * Decides whether a request to leave the game runs at once or only after the number card is
 * solved. Awake registers a hook that sends each request to Ask on the current instance; Ask
 * consults the stored age, attaches the card to the running engine and opens it with the leave
 * action held in its callback.
 */
#include "services/consent/GrownUpGate.h"

#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "game/shared/LeaveGame.h"
#include "localization/LocalizationManager.h"
#include "localization/NumberWords.h"
#include "localization/ServiceTexts.h"
#include "services/ServiceHooks.h"
#include "services/consent/GDPRController.h"

namespace consent {

GrownUpGate* GrownUpGate::instance = nullptr;

void GrownUpGate::Awake() {
    instance = this;
    check.onClick = [this] {
        if (click)
            click->Play();
    };
    check.onWrong = [this] {
        if (wrong)
            wrong->Play();
    };
    // Goes through `instance` rather than `this`, so the hook follows the latest gate; with no
    // gate the request is dropped.
    shared::SetLeaveGameCheck([](const std::string& what, std::function<void()> leave) {
        if (instance)
            instance->Ask(what, std::move(leave));
    });
}

void GrownUpGate::OnDestroy() {
    // The engine holds a pointer to the member `check`, so the layer is removed before the gate
    // goes, but only while that engine is still the current one.
    if (attached && engine::Engine::Current() == attached)
        attached->RemoveScreenLayer(&check);
    attached = nullptr;
    if (instance == this) {
        instance = nullptr;
        shared::SetLeaveGameCheck(nullptr);
    }
}

bool GrownUpGate::KnownGrownUp() {
    return !services::ServiceHooks::AgeAwaited() &&
           engine::PlayerPrefs::HasKey(GDPRController::userAgePrefsKey) && !GDPRController::IsUserUnderAge();
}

void GrownUpGate::Attach() {
    if (auto* now = engine::Engine::Current(); now && now != attached) {
        if (attached)
            attached->RemoveScreenLayer(&check);
        attached = now;
        attached->AddScreenLayer(&check);
    }
}

void GrownUpGate::Ask(const std::string& what, std::function<void()> leave) {
    if (KnownGrownUp()) {
        leave();
        return;
    }
    // A second request while the card is up is dropped; the first keeps its destination.
    if (check.Shown())
        return;
    // 21 to 99, never a round ten: two digits to type, and words to read for them.
    int answer = 0;
    // Zero counts as a round ten, so the loop draws at least once; a 30 is drawn again, a 47 is
    // kept.
    while (answer % 10 == 0)
        answer = engine::Random::Range(21, 100);
    using localization::LocalizationManager;
    const auto language = LocalizationManager::deviceLanguageLocalization();
    engine::Log::Info("Grown-up check before leaving the game for " + what);
    Attach();
    check.Open(
        {LocalizationManager::ServiceText(localization::service::kGrownUpTitle),
         LocalizationManager::ServiceText(localization::service::kGrownUpPrompt),
         LocalizationManager::ServiceText(localization::service::kGrownUpBack)},
        localization::NumberInWords(answer, language), answer, [what, leave = std::move(leave)](bool passed) {
            engine::Log::Info(std::string("Grown-up check ") + (passed ? "passed" : "not passed") + "; " +
                              (passed ? "leaving the game for " : "staying, not opening ") + what);
            if (passed)
                leave();
        });
}

}  // namespace consent
