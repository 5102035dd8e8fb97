// The ad network the desktop game talks to: one network thread that answers
// requests after the set latency, the fill and show-failure draws, the paid
// values, and the request log. Every ad request is written as one JSON line
// to "ads-requests.jsonl" in the data folder, with the ad unit, the kind of
// ad and the request configuration in force, so a person or a test can see
// what would have been asked of the real network.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "ads/simulated/SimulatedNetworkSettings.h"

namespace ads::sdk {

class TestAdOverlay;

class SimulatedNetwork {
public:
    /// `dataDir` empty: no request log file. The overlay is where shown ads appear.
    SimulatedNetwork(SimulatedNetworkSettings settings, const std::string& dataDir,
                     std::shared_ptr<TestAdOverlay> overlay);
    ~SimulatedNetwork();
    SimulatedNetwork(const SimulatedNetwork&) = delete;
    SimulatedNetwork& operator=(const SimulatedNetwork&) = delete;

    const SimulatedNetworkSettings& Settings() const { return settings; }
    std::weak_ptr<TestAdOverlay> Overlay() const { return overlay; }

    /// Runs `job` on the network thread once `delaySeconds` real seconds have passed;
    /// dropped once the network has stopped.
    void After(double delaySeconds, std::function<void()> job);
    /// Lets the job in hand finish, drops the others and joins the thread; later
    /// jobs are dropped. The owner calls it before anything a job uses goes away.
    void Stop();
    /// Runs `job` on the network thread after the load latency.
    void AfterLatency(std::function<void()> job) { After(settings.latencySeconds, std::move(job)); }
    /// Waits until no job is waiting or running (tests, with no latency set).
    void WaitIdle();

    /// A draw with probability `p`; network thread only.
    bool Chance(double p);
    /// A fresh response identifier; network thread only.
    std::string NewResponseId();

    /// Appends one line to the request log (main thread).
    void LogRequest(const nlohmann::json& line);
    /// Path of the request log, empty when there is none.
    const std::string& RequestLogPath() const { return requestLogPath; }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        Clock::time_point due;
        std::uint64_t order;
        std::function<void()> work;
    };
    void Start();
    void Run();
    void RunDue(std::uint64_t order);

    SimulatedNetworkSettings settings;
    std::shared_ptr<TestAdOverlay> overlay;
    std::string requestLogPath;
    bool logRequests = false;

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::vector<Job> jobs;
    std::uint64_t nextOrder = 0;
    bool running = false;
    bool stopping = false;
    std::mt19937_64 random;
    std::uint64_t responses = 0;
    std::thread worker;
};

}  // namespace ads::sdk
