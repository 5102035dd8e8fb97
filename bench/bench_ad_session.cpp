// The main thread's CPU over a whole headless session with the ad services
// on the simulated networks (no latency): the loader's entry ad shown and
// closed, a duel to its end, New game with its interstitial shown and closed,
// a second duel and New game with no ad. The target is at most 100 ms of
// main-thread CPU per session; waiting for the network and Firebase threads
// costs the main thread nothing and is not counted.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "ads/AdsManager.h"
#include "ads/Komunikacija.h"
#include "ads/loader/FakeLoader.h"
#include "ads/loader/LoaderNames.h"
#include "app/Services.h"
#include "backend/headless/HeadlessDriver.h"
#include "common/Settings.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/scene/Scene.h"
#include "game/duel/ManagerFruit.h"
#include "services/FirebaseCustomController.h"
#include "services/ServiceHooks.h"
#include "services/consent/GDPRController.h"
#include "services/firebase/App.h"
#include "support/SceneFixture.h"

namespace {

// CPU time of the calling thread alone, so the clock stands still while that thread sleeps in a
// wait. Two readings can be subtracted only if both come from the same thread; 2 s and 500,000,000
// ns read as 2.5.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Session {
    std::unique_ptr<backend::HeadlessDriver> d;

    // Both waits come before the step, so callbacks the service threads have queued by then are
    // there for that frame to run. Firebase may have no app yet, hence the null test.
    void Settle() {
        if (auto* app = firebase::App::Get())
            app->WaitIdle();
        app::AdNetworks()->Network().WaitIdle();
        d->Step();
    }
    // A missing entry placement or unit counts as not loaded. Run asks only once the continue
    // button is shown.
    bool EntryLoaded() {
        auto& entry = ads::Komunikacija::instance->interstitialInfoEntry;
        auto* unit = entry ? ads::AdsManager::Instance.load()->Unit(entry->adUnitID) : nullptr;
        return unit && unit->IsAdLoaded();
    }
    // Runs all ten rounds even when no ad is up, so an ad that appears a few frames late is still
    // caught. A round without a close button just settles.
    void CloseAnyAd() {
        auto& overlay = app::AdNetworks()->Overlay();
        for (int i = 0; i < 10; ++i) {
            Settle();
            if (overlay.FullScreenShown() && overlay.CloseButtonPoint())
                d->TapAt(*overlay.CloseButtonPoint());
        }
    }
    // The manager starts as null, so at least one frame runs before the wait can end, and the
    // pointer is looked up again after each frame.
    void DuelAndNewGame() {
        engine::GameObject* manager = nullptr;
        for (int i = 0; i < 400 && !(manager && d->IsShown("DugmiciSveMath")); ++i) {
            d->Step();
            manager = d->Find("ManagerFruit");
        }
        auto* m = manager->GetComponent<duel::ManagerFruit>();
        // The slot is read anew before each tap because the answer can move between deals: a value
        // of 5 taps "DugmeRez5".
        for (int i = 0; i < 10; ++i) {
            d->Tap("DugmeRez" + std::to_string(m->pozGenerisanogResenja2));
            d->Advance(0.6f);
        }
        for (int i = 0; i < 400 && !d->IsShown("GameOverDialog"); ++i)
            d->Step();
        d->Tap("DugmeRestartKraj");
        CloseAnyAd();
    }
    // Statics outlive the driver, so they are reset on the way in and out to give each session the
    // same start.
    void Run() {
        ads::loader::FakeLoader::firstTime = true;
        ads::Komunikacija::ResetStatics();
        services::FirebaseCustomController::ResetStatics();
        common::Settings::Set({{"simulatedAdNetwork", {{"latencySeconds", 0}, {"fillRate", 1.0}}}});
        d = std::make_unique<backend::HeadlessDriver>(backend::DriverOptions{
            .seed = 1, .width = 540, .height = 960, .registerScenes = support::RegisterBuildWithStandIns});
        d->Prefs().SetInt(consent::GDPRController::userAgePrefsKey, 30);
        d->Prefs().SetString(ads::loader::kCheckFirstSession, "aaa");
        app::StartServices(d->Engine());
        d->LoadScene(shared::Scenes::kConsent);
        auto& overlay = app::AdNetworks()->Overlay();
        for (int i = 0; i < 900 && d->CurrentScene() != shared::Scenes::kMainScene; ++i) {
            Settle();
            if (overlay.ConsentFormShown())
                d->TapAt(*overlay.ConsentButtonPoint(true));
            // Continue waits for the entry ad to be loaded, so that the session includes showing
            // it.
            if (d->IsShown(ads::loader::kContinueButton) && EntryLoaded())
                d->Tap(ads::loader::kContinueButton);
        }
        CloseAnyAd();
        d->Advance(61);
        engine::SceneManager::LoadScene(shared::Scenes::kGamePlayScene);
        d->Step();
        DuelAndNewGame();
        DuelAndNewGame();
        // The driver goes first, so anything its teardown still queues is cleared after it. This
        // teardown is part of the measured CPU.
        d.reset();
        engine::MainThreadDispatcher::Clear();
        services::ServiceHooks::Reset();
        services::FirebaseCustomController::ResetStatics();
        ads::Komunikacija::ResetStatics();
    }
};

void BM_WholeSessionWithAds(benchmark::State& state) {
    engine::Log::SetEcho(false);
    double cpu = 0;
    for (auto _ : state) {
        Session session;
        const double before = ThreadCpuSeconds();
        session.Run();
        // Summed over the iterations and averaged below: 0.4 s over 5 sessions reports 80 ms.
        cpu += ThreadCpuSeconds() - before;
    }
    state.counters["mainThreadCpuMs"] =
        benchmark::Counter(cpu * 1000.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeSessionWithAds)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
