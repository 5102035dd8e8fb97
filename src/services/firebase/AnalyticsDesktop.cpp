// The desktop's analytics worker: a background thread that wakes when records
// arrive, when a flush is asked for, or when the retry time of a failed upload
// has come, and sends its uploads as blocking requests.
#include <chrono>
#include <memory>

#include "engine/storage/PreferenceFile.h"

#include "services/firebase/Analytics.h"
#include "services/firebase/HttpClient.h"

namespace firebase {

Analytics::Analytics(AnalyticsOptions o) : options(std::move(o)), audience(options.audience) {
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
    // The lock is held across the requests, so another copy of the game never sends the same events.
    std::unique_ptr<engine::FileLock> lock;
    if (!options.dataDir.empty())
        lock = std::make_unique<engine::FileLock>(QueuePath() + ".lock");
    MergeQueueFile();
    while (queue.size() >= least && !cancel) {
        // Asked before every request: a user found to be a child meanwhile sends nothing more.
        if (audience.load() != AnalyticsAudience::Adult)
            return true;
        std::size_t n = std::min(queue.size(), kBatchSize);
        HttpResponse response = HttpClient::Send(UploadRequest(n));
        if (!response.Accepted()) {
            UploadFailed(response);
            return false;
        }
        DropSent(n);
    }
    return true;
}

void Analytics::Run() {
    OpenFiles();
    using Clock = std::chrono::steady_clock;
    // Events left from an earlier run go out as soon as the user is known to be an adult;
    // new ones gather into batches first.
    auto BatchWait = [&](double seconds) {
        return Clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000));
    };
    auto nextTry = queue.empty() ? BatchWait(options.batchSeconds) : Clock::now();
    bool backingOff = false;
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        const AnalyticsAudience who = audience.load();
        bool uploadDue = who == AnalyticsAudience::Adult && UploadsConfigured() && !queue.empty();
        auto ready = [&] {
            return stopping || flushRequested > flushDone || audience.load() != who ||
                   (!pending.empty() && who != AnalyticsAudience::Unknown);
        };
        if (uploadDue)
            wake.wait_until(lock, nextTry, ready);
        else
            wake.wait(lock, ready);
        const AnalyticsAudience now = audience.load();
        // Until the user is known, records wait here, neither written nor sent.
        std::vector<Record> batch;
        if (now != AnalyticsAudience::Unknown)
            batch.swap(pending);
        std::uint64_t ticket = flushRequested;
        bool stop = stopping;
        lock.unlock();

        if (now == AnalyticsAudience::Child) {
            batch.clear();
            ForgetQueue();
        }
        if (!batch.empty())
            Process(batch);
        bool flushing = ticket > flushDone;
        bool due = flushing || Clock::now() >= nextTry;
        if (!stop && now == AnalyticsAudience::Adult && UploadsConfigured() &&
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
        if (stop && (pending.empty() || audience.load() == AnalyticsAudience::Unknown))
            return;
    }
}

}  // namespace firebase
