// The analytics worker of the browser build, which has no threads: a timer on
// the page (four times a second, between frames) writes the records logged
// since, and sends due uploads without waiting, one request at a time; the
// answer comes back through the main-thread dispatcher.
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include "services/firebase/Analytics.h"
#include "services/firebase/HttpClient.h"

namespace firebase {
namespace {
constexpr double kTickMs = 250;
}  // namespace

Analytics::Analytics(AnalyticsOptions o) : options(std::move(o)), audience(options.audience) {
    OpenFiles();
    // Events left from an earlier run go out at once; new ones gather into batches first.
    nextTryMs = emscripten_get_now() + (queue.empty() ? options.batchSeconds * 1000 : 0);
    timer = static_cast<int>(
        emscripten_set_interval([](void* self) { static_cast<Analytics*>(self)->Tick(); }, kTickMs, this));
}

Analytics::~Analytics() {
    emscripten_clear_interval(timer);
    stopping = true;
    cancel = true;
    if (!pending.empty() && audience.load() != AnalyticsAudience::Unknown) {
        std::vector<Record> batch;
        batch.swap(pending);
        Process(batch);
    }
}

void Analytics::Flush() {
    nextTryMs = emscripten_get_now();
    Tick();
}

void Analytics::Tick() {
    // Until the user is known records wait, neither written nor sent; a child's never go.
    const AnalyticsAudience who = audience.load();
    if (who == AnalyticsAudience::Unknown)
        return;
    if (who == AnalyticsAudience::Child) {
        pending.clear();
        ForgetQueue();
        queuedCount = 0;
        return;
    }
    if (!pending.empty()) {
        std::vector<Record> batch;
        batch.swap(pending);
        Process(batch);
    }
    queuedCount = queue.size();
    if (stopping || uploading || !UploadsConfigured() || queue.empty())
        return;
    // Between due times only full batches go; after a failure nothing goes before the retry time.
    bool due = emscripten_get_now() >= nextTryMs;
    if (!due && (backingOff || queue.size() < kBatchSize))
        return;
    std::size_t n = std::min(queue.size(), kBatchSize);
    uploading = true;
    HttpClient::Send(UploadRequest(n), [this, n](HttpResponse response) {
        uploading = false;
        if (!response.Accepted()) {
            UploadFailed(response);
            backingOff = true;
            nextTryMs = emscripten_get_now() + options.retrySeconds * 1000;
            return;
        }
        DropSent(n);
        backingOff = false;
        queuedCount = queue.size();
        if (queue.size() < kBatchSize)
            nextTryMs = emscripten_get_now() + options.batchSeconds * 1000;
    });
}

}  // namespace firebase
