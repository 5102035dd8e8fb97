// The analytics client. Logging an event or a user property only queues it
// (cheap, on the main thread); a background thread appends every record as one
// JSON line to analytics.jsonl in the data folder and, when a measurement
// address, ID and API secret are configured, keeps the events in an on-disk
// queue and uploads them in the analytics service's measurement protocol, at
// most 25 a request. A 2xx answer removes the events sent; anything else keeps
// them for a later try or a later run. The queue is bounded: the oldest events
// go first, with one log line.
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
    void SaveQueue();
    std::string MeasurementAddress() const;

    AnalyticsOptions options;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable flushed;
    std::vector<Record> pending;
    bool enabled = true;
    bool stopping = false;
    std::atomic<bool> cancel{false};
    std::uint64_t flushRequested = 0;
    std::uint64_t flushDone = 0;
    std::size_t queuedCount = 0;

    // Owned by the background thread.
    std::string clientId;
    nlohmann::json userProperties = nlohmann::json::object();
    std::deque<nlohmann::json> queue;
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
