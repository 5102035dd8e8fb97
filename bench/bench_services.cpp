// Service costs on the main thread: logging one analytics event through the
// gateway (the file and network work happen on the analytics thread), and the
// frames that run while a remote-configuration fetch waits 3 s for a slow
// server, against frames with nothing in flight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <thread>

#include "ads/AdPlacementSettings.h"
#include "backend/headless/HeadlessDriver.h"
#include "services/EventLoggingController.h"
#include "services/FirebaseCustomController.h"
#include "services/ServiceHooks.h"
#include "services/firebase/App.h"
#include "support/LoopbackServer.h"

namespace {
firebase::AppOptions Options(const backend::HeadlessDriver& d, const std::string& source) {
    firebase::AppOptions o;
    o.remoteConfig.dataDir = d.DataDir();
    o.remoteConfig.source = source;
    o.remoteConfig.fetchTimeoutSeconds = 10;
    o.analytics.dataDir = d.DataDir();
    return o;
}

void BM_LogEventOnMainThread(benchmark::State& state) {
    backend::HeadlessDriver driver;
    testsupport::LoopbackServer server;
    auto o = Options(driver, "");
    // Uploads configured too: the queue and requests are the analytics thread's work.
    o.analytics.measurementUrl = server.Url("/mp/collect");
    o.analytics.measurementId = "G-BENCH";
    o.analytics.apiSecret = "bench-secret";
    firebase::App::Create(o);
    auto* gateway =
        driver.Engine().LongLived().CreateObject("Gateway")->AddComponent<services::EventLoggingController>();
    for (auto _ : state)
        gateway->LogEventForCurrentSessionEarnings(0.0125f);
    firebase::App::Get()->GetAnalytics().Flush();
    firebase::App::Destroy();
}
BENCHMARK(BM_LogEventOnMainThread);

// Steps frames at 60 per second until `done`, recording the longest frame in microseconds.
double LongestFrame(backend::HeadlessDriver& driver, const std::function<bool()>& done, int& frames) {
    double longest = 0;
    frames = 0;
    auto next = std::chrono::steady_clock::now();
    while (!done()) {
        auto t0 = std::chrono::steady_clock::now();
        driver.Step();
        auto us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        longest = std::max(longest, us);
        ++frames;
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return longest;
}

void BM_FramesDuringSlowFetch(benchmark::State& state) {
    for (auto _ : state) {
        backend::HeadlessDriver driver;
        testsupport::LoopbackServer server;
        // The server answers after 3 s of its own time.
        std::mutex m;
        std::condition_variable never;
        server.SetHandler([&](const testsupport::SeenRequest&) {
            std::unique_lock<std::mutex> lock(m);
            never.wait_for(lock, std::chrono::seconds(3));
            return testsupport::LoopbackServer::Answer{200, R"({"isDefaultLocation":"false"})"};
        });
        services::FirebaseCustomController::ResetStatics();
        bool started = false;
        services::ServiceHooks::SetAdsStarter([&] { started = true; });
        ads::AdPlacementSettings placement;
        placement.remoteConfigId = "interstitial_start";

        // Frames with nothing in flight, for comparison.
        auto quietEnd = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        int quietFrames = 0;
        double quiet = LongestFrame(
            driver, [&] { return std::chrono::steady_clock::now() > quietEnd; }, quietFrames);

        firebase::App::Create(Options(driver, server.Url("/config.json")));
        auto* c = driver.Engine()
                      .LongLived()
                      .CreateObject("Remote")
                      ->AddComponent<services::FirebaseCustomController>();
        c->adsPlacaments = {&placement};
        auto t0 = std::chrono::steady_clock::now();
        int fetchFrames = 0;
        double during = LongestFrame(
            driver, [&] { return started; }, fetchFrames);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

        state.counters["longest_quiet_frame_us"] = quiet;
        state.counters["longest_frame_during_fetch_us"] = during;
        state.counters["frames_during_fetch"] = fetchFrames;
        state.counters["fetch_seconds"] = seconds;
        firebase::App::Destroy();
        services::ServiceHooks::Reset();
        services::FirebaseCustomController::ResetStatics();
    }
}
BENCHMARK(BM_FramesDuringSlowFetch)->Iterations(1)->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
