// One background thread running queued jobs in order. Stopping lets the job in
// hand finish (network jobs watch the stop flag and give up early), runs
// nothing further, and joins, so no job outlives its owner.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/Log.h"

namespace firebase {

class WorkerThread {
public:
    explicit WorkerThread(std::string name);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// Queues a job; false once stopping.
    bool Post(std::function<void()> job);
    /// Waits until every job queued before this call has run.
    void WaitIdle();
    /// Set once the owner is going away; long jobs check it.
    const std::atomic<bool>& Stopping() const { return stopping; }
    void Stop();

private:
    void Run();
    /// Runs one job; what it throws is logged under the thread's name and the next job runs.
    void RunJob(const std::function<void()>& job) const;

    std::string name;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

inline void WorkerThread::RunJob(const std::function<void()>& job) const {
    try {
        job();
    } catch (const std::exception& e) {
        engine::Log::Error(name + ": background job failed: " + e.what());
    } catch (...) {
        engine::Log::Error(name + ": background job failed");
    }
}

}  // namespace firebase
