// Ad machinery costs. Draining 1,000 network callbacks queued for the main
// thread, each as a unit or the ad manager queues it (a copied placement and
// state, a weakly held unit, a show answer), should take at most 200 us. A
// frame with the ad networks attached and idle (overlay up, no ad shown,
// banners hidden, loaded units waiting) should cost no more than 1 us over
// the same frame without them: compare the two Frame benchmarks.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "ads/AdUnitFactory.h"
#include "ads/AdsManager.h"
#include "ads/simulated/SimulatedAdNetworks.h"
#include "backend/headless/HeadlessBackend.h"
#include "engine/Engine.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
ads::sdk::SimulatedNetworkSettings Instant() {
    ads::sdk::SimulatedNetworkSettings s;
    s.latencySeconds = 0;
    s.seed = 1;
    return s;
}

void BuildScene(Scene& s) {
    auto cam = s.CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 12.7f;
    for (int i = 0; i < 50; ++i)
        s.CreateObject("Object" + std::to_string(i));
}

void BM_DrainThousandNetworkCallbacks(benchmark::State& state) {
    backend::HeadlessBackend backend;
    Engine engine(backend);
    ads::sdk::SimulatedAdNetworks nets(Instant(), "");
    ads::GameAdInfo info("ca-app-pub-0000000000000000/1000000001", ads::AdType::Interstitial, 0);
    auto unit = ads::MakeAdUnit(info, nets.Networks());
    std::weak_ptr<ads::BaseAd> weak = unit;
    long answered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Queued from a network thread, as the callbacks are.
        std::thread network([&] {
            for (int i = 0; i < 1000; ++i) {
                auto st = static_cast<ads::BaseAd::AdState>(1 + i % 7);
                nets.AdMob().ExecuteInUpdate([info, st, weak, &answered] {
                    if (auto u = weak.lock())
                        answered += info.adUnitID.size() + static_cast<int>(st) > 0;
                });
            }
        });
        network.join();
        state.ResumeTiming();
        MainThreadDispatcher::Drain();
    }
    benchmark::DoNotOptimize(answered);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DrainThousandNetworkCallbacks)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
    bool withAds = state.range(0) != 0;
    backend::HeadlessBackend backend(540, 960);
    Engine engine(backend);
    engine.RegisterScene("Bench", 0, BuildScene);
    engine.LoadNow("Bench");
    std::unique_ptr<ads::sdk::SimulatedAdNetworks> nets;
    std::vector<std::shared_ptr<ads::BaseAd>> units;
    if (withAds) {
        nets = std::make_unique<ads::sdk::SimulatedAdNetworks>(Instant(), "");
        nets->AttachTo(&engine);
        auto* manager = engine.LongLived().CreateObject("AdsManager")->AddComponent<ads::AdsManager>();
        manager->networks = &nets->Networks();
        for (auto type :
             {ads::AdType::Interstitial, ads::AdType::RegularBanner, ads::AdType::RewardedVideo}) {
            units.push_back(
                ads::MakeAdUnit(ads::GameAdInfo("unit-" + std::to_string(static_cast<int>(type)), type, 0),
                                nets->Networks()));
            units.back()->LoadAd();
        }
        for (int i = 0; i < 5; ++i) {
            nets->Network().WaitIdle();
            engine.Step(1.0 / 60);
        }
    }
    for (auto _ : state)
        engine.Step(1.0 / 60);
    if (nets)
        nets->AttachTo(nullptr);
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->ArgName("withAds")->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
