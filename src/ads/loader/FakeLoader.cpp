#include "ads/loader/FakeLoader.h"

#include "ads/loader/LoaderNames.h"
#include "common/RaycastName.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Time.h"
#include "game/shared/Komunikacija.h"
#include "game/shared/SceneNames.h"

namespace ads::loader {

bool FakeLoader::firstTime = true;

namespace {
/// 101 steps of this fill both bars in about two seconds.
constexpr double kFillStepSeconds = 0.02;

// An unset function yields the fallback, so the loader also works without start-up values.
bool Ask(const std::function<bool()>& value, bool fallback) {
    return value ? value() : fallback;
}
void Show(engine::GameObject* object, bool on) {
    if (object)
        object->SetActive(on);
}
}  // namespace

void FakeLoader::Start() {
    Invoke([this] { StartCheck(); }, 1.0f, "StartCheck");
}

void FakeLoader::StartCheck() {
    engine::Log::Info("RUN LOADER");
    if (!engine::PlayerPrefs::HasKey(kCheckFirstSession)) {
        engine::PlayerPrefs::SetString(kCheckFirstSession, kCheckFirstSessionValue);
        // The key exists from now on, so without this a second loader in the same process would
        // take the branch below and run the bars.
        firstTime = false;
        if (Ask(startValues.showEntryAdsFirstSession, false))
            StartCoroutine(Loading(), "Loading");
        else
            StepAside();
        return;
    }
    if (firstTime) {
        firstTime = false;
        StartCoroutine(Loading(), "Loading");
    } else {
        StepAside();
    }
}

void FakeLoader::StepAside() {
    Show(buttonObject, true);
    Show(chickensObjects, false);
    GetGameObject()->SetActive(false);
}

engine::Routine FakeLoader::Loading() {
    // A wait ends on the first frame after its time, so 0.02 s waits at 60
    // frames a second would each take two frames (3.4 s in all). Each wait is
    // shortened by what the last ran over, and the bars fill in about 2 s at
    // any frame rate.
    double due = engine::Time::TimeAsDouble();
    for (int i = 0; i <= 100; ++i) {
        due += kFillStepSeconds;
        double left = due - engine::Time::TimeAsDouble();
        if (left > 0)
            co_await engine::WaitForSeconds(static_cast<float>(left));
        float fill = static_cast<float>(i) / 100.0f;
        if (fillImage1)
            fillImage1->fillAmount = fill;
        if (fillImage2)
            fillImage2->fillAmount = fill;
    }
    if (Ask(startValues.showAdsOnStart, true)) {
        Show(buttonObject, true);
        Show(chickensObjects, false);
    } else {
        engine::Log::Info("ugasene reklame na ulazu");
        Show(chickensObjects, false);
        GetGameObject()->SetActive(false);
    }
}

void FakeLoader::Update() {
    using engine::Input;
    if (Input::GetMouseButtonDown(0)) {
        rez2dKamera = common::NameUnderPointer(HudCamera);
    }
    if (Input::GetMouseButtonUp(0)) {
        pom = common::NameUnderPointer(HudCamera);
        // A tap counts only when press and release hit the same named object; pressing the button
        // and sliding off it does nothing. The empty check keeps two misses from matching.
        if (!pom.empty() && pom == rez2dKamera && pom.find(kContinueButton) != std::string::npos)
            ContinueTapped();
        rez2dKamera.clear();
    }
}

void FakeLoader::ContinueTapped() {
    if (startValues.playClickSound)
        startValues.playClickSound();
    engine::Log::Info("ovde zovi reklame admob");
    if (auto* orchestration = engine::GameObject::Find(shared::Komunikacija::kObject))
        orchestration->SendMessage(shared::Komunikacija::kPrikaziReklamu,
                                   std::string(shared::Komunikacija::kEntry));
    else
        engine::Log::Info("No Komunikacija to show the entry interstitial");
    GetGameObject()->SetActive(false);
}

void FakeLoader::OnDisable() {
    // Only switching the loader off opens the menu; leaving the scene also
    // disables it, and must not queue a second load.
    if (GetGameObject()->ActiveSelf() || mainSceneRequested)
        return;
    // Never reset, so switching this loader on and off again requests no second load.
    mainSceneRequested = true;
    engine::SceneManager::LoadScene(shared::Scenes::kMainScene);
}

}  // namespace ads::loader
