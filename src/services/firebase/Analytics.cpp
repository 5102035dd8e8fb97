// What the analytics client does with its records wherever it runs: the
// files, the upload queue and the upload requests. Files are touched only by
// the client's own worker (AnalyticsDesktop.cpp on the desktop, the page's
// timer in the browser); the main thread only appends to `pending`.
#include "services/firebase/Analytics.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

#include "common/BoundedJson.h"
#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/PreferenceFile.h"
#include "services/firebase/HttpClient.h"

namespace firebase {
namespace {
using engine::DataFiles;
constexpr std::size_t kMaxLogBytes = 8 * 1024 * 1024;
constexpr std::size_t kMaxQueueBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxParameters = 25;

std::int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// UTC with milliseconds, cut rather than rounded: 1500000 gives second 1 and 1500000 / 1000 % 1000
// = 500, so the text ends in "00:00:01.500Z".
std::string IsoTime(std::int64_t micros) {
    std::time_t seconds = static_cast<std::time_t>(micros / 1000000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03dZ", static_cast<int>(micros / 1000 % 1000));
    return std::string(text) + millis;
}

// Each value keeps the JSON type of the alternative it holds. When a name occurs twice, the later
// value replaces the earlier one.
nlohmann::json ParametersJson(const std::vector<Parameter>& parameters) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& v) { out[parameter.first] = v; }, parameter.second);
    return out;
}

std::string NewClientId() {
    std::random_device rd;
    std::uniform_int_distribution<std::uint32_t> digits(1000000000u, 4000000000u);
    return std::to_string(digits(rd)) + "." + std::to_string(digits(rd));
}

// Works byte by byte, so a UTF-8 letter becomes several escapes and a space becomes %20. The
// unsigned char matters: a negative char is not a valid argument for isalnum and would print as
// more than two hex digits.
std::string UrlEncode(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

// A line-per-record file is sound when every line is a JSON object and the
// last one is complete.
bool LogFileIsSound(const std::string& text) {
    if (text.empty())
        return true;
    // Records are appended with a newline at the end, so a missing one means that the last write
    // was cut short.
    if (text.back() != '\n')
        return false;
    std::istringstream lines(text);
    std::string line, why;
    while (std::getline(lines, line)) {
        auto doc = common::ParseBoundedJson(line, why, {64 * 1024, 6});
        if (!doc || !doc->is_object())
            return false;
    }
    return true;
}
}  // namespace

bool Analytics::UploadsConfigured() const {
    return !options.measurementUrl.empty() && !options.measurementId.empty() && !options.apiSecret.empty();
}

void Analytics::SetAnalyticsCollectionEnabled(bool on) {
    std::lock_guard<std::mutex> lock(mutex);
    enabled = on;
}

void Analytics::SetAudience(AnalyticsAudience who) {
    {
        // The value is atomic, yet it changes under the mutex: a thread that checks it under the
        // same mutex before waiting on `wake` then can't miss the notification.
        std::lock_guard<std::mutex> lock(mutex);
        if (audience.load() == who)
            return;
        audience = who;
    }
    wake.notify_one();
}

void Analytics::LogEvent(const std::string& name, std::vector<Parameter> parameters) {
    if (parameters.size() > kMaxParameters)
        parameters.resize(kMaxParameters);
    // Stamped at the call, so the record carries the time of the event and not the later moment
    // when the worker writes it.
    std::int64_t now = NowMicros();
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Records that arrive while collection is off are dropped for good; turning it on again
        // does not bring them back.
        if (!enabled || stopping)
            return;
        pending.push_back(Record{now, false, name, std::move(parameters), {}});
    }
    wake.notify_one();
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    std::int64_t now = NowMicros();
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!enabled || stopping)
            return;
        pending.push_back(Record{now, true, name, {}, value});
    }
    wake.notify_one();
}

// Reads a separate count under the mutex instead of queue.size(), because the methods here that
// change the queue don't take this mutex.
std::size_t Analytics::QueuedEvents() {
    std::lock_guard<std::mutex> lock(mutex);
    return queuedCount;
}

std::string Analytics::MeasurementAddress() const {
    std::string url = options.measurementUrl;
    url += url.find('?') == std::string::npos ? '?' : '&';
    return url + "measurement_id=" + UrlEncode(options.measurementId) +
           "&api_secret=" + UrlEncode(options.apiSecret);
}

std::string Analytics::QueuePath() const {
    return DataFiles::Join(options.dataDir, kQueueFile);
}

void Analytics::OpenFiles() {
    if (options.dataDir.empty())
        return;
    std::string logPath = DataFiles::Join(options.dataDir, kLogFile);
    // The size is checked first, so an oversized log is moved away unread and only one within the
    // limit is parsed line by line.
    if (DataFiles::SizeOf(logPath) > kMaxLogBytes) {
        std::string old = logPath + ".old";
        DataFiles::MoveTo(logPath, old);
        engine::Log::Info("Analytics: " + logPath + " grew past its limit; kept as " + old);
    } else if (auto text = DataFiles::ReadSmall(logPath, kMaxLogBytes); text && !LogFileIsSound(*text)) {
        DataFiles::SetAside(logPath, "analytics records");
    }
    // A fresh folder has no queue to take yet (and gets no lock file before the first event).
    if (std::error_code ec; std::filesystem::exists(QueuePath(), ec)) {
        engine::FileLock lock(QueuePath() + ".lock");
        MergeQueueFile();
    }
    // Comes after the merge, so that an id stored in the queue file is kept and a new one is made
    // only when there is none.
    if (clientId.empty())
        clientId = NewClientId();
}

// Rebuilds the queue as the file's events followed by this process's own unsaved ones, the last
// `unsaved` entries. Everything before them is taken from the file again, so events that another
// copy has sent disappear and those it has added turn up. With 5 queued, 2 of them unsaved, and 4
// in the file, the result is 6. Takes no lock itself: callers hold the queue's file lock.
void Analytics::MergeQueueFile() {
    if (options.dataDir.empty())
        return;
    std::deque<nlohmann::json> mine(
        queue.end() - static_cast<std::ptrdiff_t>(std::min(unsaved, queue.size())), queue.end());
    std::deque<nlohmann::json> fromFile;
    nlohmann::json properties = nlohmann::json::object();
    if (auto text = DataFiles::ReadSmall(QueuePath(), kMaxQueueBytes)) {
        std::string why;
        auto doc = common::ParseBoundedJson(*text, why, {kMaxQueueBytes, 8});
        bool sound = doc && doc->is_object() && doc->value("client_id", nlohmann::json()).is_string() &&
                     doc->value("events", nlohmann::json()).is_array();
        // Nothing is taken from an unsound file, so the queue shrinks to this process's unsaved
        // events and the client id stays as it was.
        if (!sound) {
            DataFiles::SetAside(QueuePath(), "unsent analytics events");
        } else {
            // Copies of the game on one folder share the first client id the file was given.
            if (auto id = (*doc)["client_id"].get<std::string>(); !id.empty())
                clientId = id;
            if (auto props = doc->find("user_properties"); props != doc->end() && props->is_object())
                properties = *props;
            for (auto& e : (*doc)["events"])
                if (e.is_object() && e.value("name", nlohmann::json()).is_string())
                    fromFile.push_back(std::move(e));
        }
    }
    queue = std::move(fromFile);
    for (auto& e : mine)
        queue.push_back(std::move(e));
    unsaved = mine.size();
    // Applied last, so a property set in this process wins over the file's value of the same name.
    properties.update(ownProperties);
    userProperties = std::move(properties);
}

// Returns true as well when there is nothing to store, without a folder or upload settings. After
// a failed write `unsaved` keeps its count, so the next merge still treats those events as its
// own.
bool Analytics::SaveQueue() {
    if (options.dataDir.empty() || !UploadsConfigured())
        return true;
    nlohmann::json doc = {{"client_id", clientId}, {"user_properties", userProperties}};
    doc["events"] = nlohmann::json::array();
    for (const auto& e : queue)
        doc["events"].push_back(e);
    if (!DataFiles::WriteAtomically(QueuePath(), doc.dump())) {
        engine::Log::Error("Analytics: could not store the upload queue in " + QueuePath());
        return false;
    }
    unsaved = 0;
    return true;
}

// Sent events leave from the front, while unsaved ones sit at the back, so their count falls only
// when the removal reaches them: 5 queued with 2 unsaved, less 4, leaves 1 unsaved. The file is
// rewritten without taking its lock here, so the caller has to hold it.
void Analytics::DropSent(std::size_t n) {
    n = std::min(n, queue.size());
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(n));
    unsaved = std::min(unsaved, queue.size());
    SaveQueue();
}

void Analytics::ForgetQueue() {
    std::size_t events = queue.size();
    bool file = false;
    std::error_code missing;
    if (!options.dataDir.empty() && std::filesystem::exists(QueuePath(), missing)) {
        engine::FileLock lock(QueuePath() + ".lock");
        if (auto text = DataFiles::ReadSmall(QueuePath(), kMaxQueueBytes)) {
            std::string why;
            auto doc = common::ParseBoundedJson(*text, why, {kMaxQueueBytes, 8});
            // The larger count is taken, not the sum, since memory and file can hold the same
            // events: 3 in memory and 5 in the file are reported as 5.
            if (doc && doc->is_object() && doc->value("events", nlohmann::json()).is_array())
                events = std::max(events, (*doc)["events"].size());
        }
        std::error_code ec;
        file = std::filesystem::remove(QueuePath(), ec);
    }
    queue.clear();
    unsaved = 0;
    if (file || events > 0)
        engine::Log::Warning("Analytics: the user is under age; " + std::to_string(events) +
                             " unsent events were deleted, not sent");
}

// Writes the batch to the log file first, then, if uploads are configured, merges the queue file,
// adds the new events, trims the queue and stores it.
void Analytics::Process(std::vector<Record>& batch) {
    // A child's records are neither written nor sent.
    if (audience.load() == AnalyticsAudience::Child)
        return;
    std::string lines;
    std::vector<nlohmann::json> fresh;
    for (auto& r : batch) {
        nlohmann::json line = {{"time", IsoTime(r.timeMicros)}};
        if (r.property) {
            line["property"] = r.name;
            line["value"] = r.value;
            // Kept in both maps: the merge below rebuilds userProperties from the file, and only
            // what is in ownProperties is laid over it again.
            ownProperties[r.name] = {{"value", r.value}};
            userProperties[r.name] = {{"value", r.value}};
        } else {
            line["name"] = r.name;
            line["params"] = ParametersJson(r.parameters);
            if (UploadsConfigured())
                fresh.push_back(
                    {{"name", r.name}, {"params", line["params"]}, {"timestamp_micros", r.timeMicros}});
        }
        // Invalid UTF-8 in a name or value is replaced; the default handler would throw and lose
        // the whole batch.
        lines += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    }
    if (!options.dataDir.empty() && !lines.empty() &&
        !DataFiles::Append(DataFiles::Join(options.dataDir, kLogFile), lines))
        engine::Log::Error("Analytics: could not append to " + std::string(kLogFile));
    if (!UploadsConfigured())
        return;

    // Held until the method returns, so that merge, trim and save are one step. Were it released
    // in between, another copy could store events that this save would then overwrite.
    std::unique_ptr<engine::FileLock> lock;
    if (!options.dataDir.empty())
        lock = std::make_unique<engine::FileLock>(QueuePath() + ".lock");
    MergeQueueFile();
    std::size_t dropped = 0;
    for (auto& e : fresh) {
        queue.push_back(std::move(e));
        ++unsaved;
    }
    while (queue.size() > options.queueLimit) {
        queue.pop_front();
        ++dropped;
    }
    // Trimming can eat into the unsaved events too: with a limit of 3, 2 events from the file and
    // 4 new ones, 3 are dropped and `unsaved` goes from 4 to 3.
    unsaved = std::min(unsaved, queue.size());
    if (dropped > 0)
        engine::Log::Warning("Analytics: upload queue full; the " + std::to_string(dropped) +
                             " oldest events were dropped");
    SaveQueue();
}

// Copies the first n events and leaves them queued; DropSent removes them. n must not exceed the
// queue's size. The request points at this object's cancel flag, so the object must outlive it.
HttpRequest Analytics::UploadRequest(std::size_t n) const {
    nlohmann::json body = {{"client_id", clientId}, {"user_properties", userProperties}};
    body["events"] = nlohmann::json::array();
    for (std::size_t i = 0; i < n; ++i)
        body["events"].push_back(queue[i]);
    HttpRequest request;
    request.url = MeasurementAddress();
    request.post = true;
    request.body = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    request.headers = {"Content-Type: application/json"};
    request.timeoutSeconds = options.requestTimeoutSeconds;
    request.maxResponseBytes = 64 * 1024;
    request.cancel = &cancel;
    return request;
}

void Analytics::UploadFailed(const HttpResponse& response) const {
    // Logs the configured address and not MeasurementAddress(), which has the API secret appended.
    engine::Log::Warning("Analytics: upload to " + HttpClient::Redacted(options.measurementUrl) +
                         " failed (" + response.Failure() + "); " + std::to_string(queue.size()) +
                         " events kept");
}

}  // namespace firebase
