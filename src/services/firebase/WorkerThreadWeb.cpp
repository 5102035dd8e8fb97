// The worker "thread" of the browser build, which has no threads: jobs run in
// order on the main thread, at the start of a frame, through the main-thread
// dispatcher. Jobs that talk to the network send their requests without
// waiting (HttpClientWeb.cpp), so no frame waits on an answer.
#include <set>

#include "engine/platform/MainThreadDispatcher.h"
#include "services/firebase/WorkerThread.h"

namespace firebase {
namespace {
/// Workers still alive: a queued run of a worker that has gone since does nothing.
std::set<const WorkerThread*>& Live() {
    static std::set<const WorkerThread*> live;
    return live;
}
}  // namespace

WorkerThread::WorkerThread(std::string n) : name(std::move(n)) {
    Live().insert(this);
}

WorkerThread::~WorkerThread() {
    Stop();
}

bool WorkerThread::Post(std::function<void()> job) {
    if (stopping)
        return false;
    jobs.push_back(std::move(job));
    if (!busy) {
        busy = true;
        engine::MainThreadDispatcher::Enqueue([this] {
            if (Live().count(this))
                Run();
        });
    }
    return true;
}

void WorkerThread::WaitIdle() {
    if (!jobs.empty())
        Run();
}

void WorkerThread::Stop() {
    stopping = true;
    jobs.clear();
    Live().erase(this);
}

void WorkerThread::Run() {
    while (!jobs.empty() && !stopping) {
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        RunJob(job);
    }
    busy = false;
}

}  // namespace firebase
