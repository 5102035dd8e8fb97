// The desktop's analytics worker: a background thread that wakes when records
// arrive, when a flush is asked for, or when the retry time of a failed upload
// has come, and sends its uploads as blocking requests.
#include <chrono>

#include "services/firebase/Analytics.h"
#include "services/firebase/HttpClient.h"

namespace firebase {

Analytics::Analytics(AnalyticsOptions o) : options(std::move(o)) {
    thread = std::thread([this] { Run(); });
}

Analytics::~Analytics() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    cancel = true;
    wake.notify_all();
    thread.join();
}

void Analytics::Flush() {
    std::unique_lock<std::mutex> lock(mutex);
    std::uint64_t ticket = ++flushRequested;
    wake.notify_one();
    flushed.wait(lock, [&] { return flushDone >= ticket || stopping; });
}

bool Analytics::UploadQueued(bool onlyFullBatches) {
    std::size_t least = onlyFullBatches ? kBatchSize : 1;
    while (queue.size() >= least && !cancel) {
        std::size_t n = std::min(queue.size(), kBatchSize);
        HttpResponse response = HttpClient::Send(UploadRequest(n));
        if (!response.Ok()) {
            UploadFailed(response);
            return false;
        }
        queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(n));
        SaveQueue();
    }
    return true;
}

void Analytics::Run() {
    OpenFiles();
    using Clock = std::chrono::steady_clock;
    // Events left from an earlier run go out as soon as the thread starts;
    // new ones gather into batches first.
    auto BatchWait = [&](double seconds) {
        return Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    };
    auto nextTry = queue.empty() ? BatchWait(options.batchSeconds) : Clock::now();
    bool backingOff = false;
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        bool uploadDue = UploadsConfigured() && !queue.empty();
        auto ready = [&] { return stopping || !pending.empty() || flushRequested > flushDone; };
        if (uploadDue)
            wake.wait_until(lock, nextTry, ready);
        else
            wake.wait(lock, ready);
        std::vector<Record> batch;
        batch.swap(pending);
        std::uint64_t ticket = flushRequested;
        bool stop = stopping;
        lock.unlock();

        if (!batch.empty())
            Process(batch);
        bool flushing = ticket > flushDone;
        bool due = flushing || Clock::now() >= nextTry;
        if (!stop && UploadsConfigured() &&
            (due ? !queue.empty() : !backingOff && queue.size() >= kBatchSize)) {
            // Between due times only full batches go; after a failure nothing goes before the retry time.
            backingOff = !UploadQueued(!due);
            if (backingOff)
                nextTry = BatchWait(options.retrySeconds);
            else if (due)
                nextTry = BatchWait(options.batchSeconds);
        }

        lock.lock();
        queuedCount = queue.size();
        if (ticket > flushDone) {
            flushDone = ticket;
            flushed.notify_all();
        }
        if (stop && pending.empty())
            return;
    }
}

}  // namespace firebase
