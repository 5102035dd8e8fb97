// The simulated network in the browser build, which has no threads: each job
// waits for its latency on a page timer and then runs on the main thread,
// between frames, like the network thread's jobs on the desktop.
#include <emscripten/eventloop.h>

#include <algorithm>
#include <set>

#include "ads/simulated/SimulatedNetwork.h"
#include "engine/platform/Log.h"

namespace ads::sdk {
namespace {
/// Networks still alive: a timer of a network that has gone since does nothing.
std::set<const SimulatedNetwork*>& Live() {
    static std::set<const SimulatedNetwork*> live;
    return live;
}

struct Timer {
    SimulatedNetwork* network;
    std::uint64_t order;
};
}  // namespace

void SimulatedNetwork::Start() {
    Live().insert(this);
}

SimulatedNetwork::~SimulatedNetwork() {
    Stop();
}

void SimulatedNetwork::Stop() {
    stopping = true;
    Live().erase(this);
    std::vector<Job> dropped;
    dropped.swap(jobs);
}

void SimulatedNetwork::After(double delaySeconds, std::function<void()> job) {
    if (stopping)
        return;
    std::uint64_t order = nextOrder++;
    jobs.push_back({Clock::now(), order, std::move(job)});
    emscripten_set_timeout(
        [](void* data) {
            Timer timer = *static_cast<Timer*>(data);
            delete static_cast<Timer*>(data);
            if (Live().count(timer.network))
                timer.network->RunDue(timer.order);
        },
        std::max(0.0, delaySeconds) * 1000, new Timer{this, order});
}

void SimulatedNetwork::WaitIdle() {
    while (!jobs.empty() && !stopping)
        RunDue(jobs.front().order);
}

void SimulatedNetwork::RunDue(std::uint64_t order) {
    auto it = std::find_if(jobs.begin(), jobs.end(), [order](const Job& j) { return j.order == order; });
    if (it == jobs.end())
        return;
    auto work = std::move(it->work);
    jobs.erase(it);
    running = true;
    try {
        work();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Simulated ad network: a job failed: ") + e.what());
    }
    running = false;
}

}  // namespace ads::sdk
