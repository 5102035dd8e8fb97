// The analytics client. Logging an event or a user property only queues it
// (cheap, on the main thread); a background thread appends every record as one
// JSON line to analytics.jsonl in the data folder and, when a measurement
// address, ID and API secret are configured, keeps the events in an on-disk
// queue and uploads them in the analytics service's measurement protocol, at
// most 25 a request. An answer with a 2xx status removes the events sent,
// whatever became of its body; anything else keeps them for a later try or a
// later run. The queue is bounded: the oldest events go first, with one log
// line.
//
// Nothing is written or sent before the game says who the user is
// (SetAudience): records wait in memory. For a child nothing is written or sent
// at all, and a queue left from before (an adult's session on the same device,
// a restored folder) is deleted, not uploaded; the worker asks again before
// every request, so an age that turns out under 13 stops the very next one.
//
// Two copies of the game on one data folder share the queue file: each change
// to it (new events, events sent) is made under a lock on the file, on the
// file's current contents, so neither copy's unsent events are lost and no
// batch goes twice.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace firebase {

struct HttpRequest;
struct HttpResponse;

using ParameterValue = std::variant<std::string, double, std::int64_t>;
using Parameter = std::pair<std::string, ParameterValue>;

/// Who the user is, as far as analytics is concerned.
enum class AnalyticsAudience {
    /// Not known yet (the age question is waiting): records wait, nothing is written or sent.
    Unknown,
    Adult,
    /// Under the age limit: nothing is written or sent, and the upload queue is deleted.
    Child
};

struct AnalyticsOptions {
    /// Folder of analytics.jsonl and the upload queue; empty writes nothing.
    std::string dataDir;
    std::string measurementUrl;
    std::string measurementId;
    /// Never written to a log line or a file.
    std::string apiSecret;
    std::size_t queueLimit = 1000;
    double requestTimeoutSeconds = 10;
    /// After a failed upload, the next try waits this long (or for Flush).
    double retrySeconds = 60;
    /// After a successful upload, new events gather this long before the next
    /// request (a full batch of 25 goes at once).
    double batchSeconds = 5;
    /// Who the user is at the start; the game starts with Unknown and tells the client later.
    AnalyticsAudience audience = AnalyticsAudience::Unknown;
};

class Analytics {
public:
    static constexpr const char* kLogFile = "analytics.jsonl";
    static constexpr const char* kQueueFile = "analytics_queue.json";
    static constexpr std::size_t kBatchSize = 25;

    explicit Analytics(AnalyticsOptions options);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void SetAnalyticsCollectionEnabled(bool enabled);
    /// Tells the client who the user is; called on the main thread whenever that may change.
    void SetAudience(AnalyticsAudience audience);
    void LogEvent(const std::string& name, std::vector<Parameter> parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value);
    /// Blocks until everything logged so far is written and one upload has been tried.
    void Flush();
    bool UploadsConfigured() const;
    /// Events waiting for upload (tests).
    std::size_t QueuedEvents();

private:
    struct Record {
        std::int64_t timeMicros;
        bool property;
        std::string name;
        std::vector<Parameter> parameters;
        std::string value;
    };

    void Run();
    void Process(std::vector<Record>& batch);
    /// Sends the queue's head in batches; false when a request failed.
    bool UploadQueued(bool onlyFullBatches);
    /// The upload of the queue's first `n` events.
    HttpRequest UploadRequest(std::size_t n) const;
    void UploadFailed(const HttpResponse& response) const;
    void OpenFiles();
    /// Writes the queue file; true when it is on disk (or there is no file to keep).
    bool SaveQueue();
    /// Takes the queue file as it is now (another copy may have added or sent events) and
    /// keeps this copy's events that never reached it. Call with the queue lock held.
    void MergeQueueFile();
    /// A child's queue: deleted from memory and disk with one log line.
    void ForgetQueue();
    /// After `n` events from the queue's head went out.
    void DropSent(std::size_t n);
    std::string QueuePath() const;
    std::string MeasurementAddress() const;

    AnalyticsOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable flushed;
    std::vector<Record> pending;
    bool enabled = true;
    bool stopping = false;
    std::atomic<bool> cancel{false};
    std::atomic<AnalyticsAudience> audience{AnalyticsAudience::Unknown};
    std::uint64_t flushRequested = 0;
    std::uint64_t flushDone = 0;
    std::size_t queuedCount = 0;

    // Owned by the background thread.
    std::string clientId;
    nlohmann::json userProperties = nlohmann::json::object();
    /// The properties this copy set, laid over the file's on every merge.
    nlohmann::json ownProperties = nlohmann::json::object();
    std::deque<nlohmann::json> queue;
    /// How many of the queue's last events are not in the file yet (a write failed).
    std::size_t unsaved = 0;
    bool forgotten = false;
    std::thread thread;
#if defined(__EMSCRIPTEN__)
    // The browser build's worker is a timer on the page instead (AnalyticsWeb.cpp).
    void Tick();
    int timer = 0;
    bool uploading = false;
    double nextTryMs = 0;
    bool backingOff = false;
#endif
};

}  // namespace firebase
