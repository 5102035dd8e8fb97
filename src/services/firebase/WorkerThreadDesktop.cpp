// A job that throws is logged and the thread goes on with the next one.
#include "services/firebase/WorkerThread.h"

namespace firebase {

// Runs posted jobs one at a time on a thread that sleeps while the queue is empty. The mutex
// guards the queue and busy, and Stop makes Run leave before it takes another job. The thread
// member is declared last, so Run starts with the other members ready.
WorkerThread::WorkerThread(std::string n) : name(std::move(n)), thread([this] { Run(); }) {}

WorkerThread::~WorkerThread() {
    Stop();
}

bool WorkerThread::Post(std::function<void()> job) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping)
            return false;
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
    return true;
}

void WorkerThread::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex);
    idle.wait(lock, [this] { return (jobs.empty() && !busy) || stopping; });
}

void WorkerThread::Stop() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex so that Run cannot miss the wake-up between testing its condition
        // and going to sleep.
        stopping = true;
    }
    wake.notify_all();
    // A thread cannot join itself, hence the id check.
    if (thread.joinable() && thread.get_id() != std::this_thread::get_id())
        thread.join();
    idle.notify_all();
}

void WorkerThread::Run() {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            busy = false;
            idle.notify_all();
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping)
                return;
            job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
        }
        RunJob(job);
    }
}

}  // namespace firebase
