// The desktop's network thread: jobs ordered by due time (then by arrival),
// run one at a time outside the queue's guard.
#include <algorithm>

#include "ads/simulated/SimulatedNetwork.h"
#include "engine/platform/Log.h"

namespace ads::sdk {

void SimulatedNetwork::Start() {
    worker = std::thread([this] { Run(); });
}

SimulatedNetwork::~SimulatedNetwork() {
    Stop();
}

void SimulatedNetwork::Stop() {
    // The dropped jobs are destroyed outside the guard: what they hold may queue more.
    std::vector<Job> dropped;
    {
        std::lock_guard lock(mutex);
        stopping = true;
        dropped.swap(jobs);
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
    idle.notify_all();
}

void SimulatedNetwork::After(double delaySeconds, std::function<void()> job) {
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(std::max(0.0, delaySeconds)));
    {
        std::lock_guard lock(mutex);
        if (stopping)
            return;
        jobs.push_back({due, nextOrder++, std::move(job)});
    }
    wake.notify_all();
}

void SimulatedNetwork::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return (jobs.empty() && !running) || stopping; });
}

void SimulatedNetwork::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        if (stopping)
            return;
        if (jobs.empty()) {
            idle.notify_all();
            wake.wait(lock);
            continue;
        }
        auto next = std::min_element(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next->due > Clock::now()) {
            // A copy: while this thread waits, a new job may move the list's elements.
            auto due = next->due;
            wake.wait_until(lock, due);
            continue;
        }
        auto work = std::move(next->work);
        jobs.erase(next);
        running = true;
        lock.unlock();
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Simulated ad network: a job failed: ") + e.what());
        }
        lock.lock();
        running = false;
    }
}

}  // namespace ads::sdk
