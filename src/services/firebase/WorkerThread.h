// One background thread running queued jobs in order. Stopping lets the job in
// hand finish (network jobs watch the stop flag and give up early), runs
// nothing further, and joins, so no job outlives its owner.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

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

    std::string name;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

}  // namespace firebase
