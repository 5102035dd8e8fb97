// Requests in the browser build, through the browser's fetch (emscripten_fetch):
// a page must never wait, so every answer arrives later, between frames, and
// reaches the game through the main-thread dispatcher like the desktop
// workers' results. The browser follows redirects and checks certificates
// itself; the size limit and the stop flag are applied when the answer is in.
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/platform/MainThreadDispatcher.h"
#include "services/firebase/HttpClient.h"

namespace firebase {
namespace {

/// What a request in flight keeps alive until its answer.
struct Pending {
    std::function<void(HttpResponse)> done;
    std::size_t limit = 0;
    const std::atomic<bool>* cancel = nullptr;
    std::string body;
    std::vector<std::string> headerParts;
    std::vector<const char*> headers;
};

void Deliver(std::function<void(HttpResponse)> done, HttpResponse response) {
    engine::MainThreadDispatcher::Enqueue(
        [done = std::move(done), response = std::move(response)]() mutable { done(std::move(response)); });
}

void OnAnswer(emscripten_fetch_t* fetch) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
    HttpResponse response;
    if (pending->cancel && pending->cancel->load()) {
        response.error = "cancelled";
    } else if (fetch->status == 0) {
        response.error = "no answer (network error, time-out, or refused by the browser)";
    } else if (fetch->numBytes > pending->limit) {
        response.status = fetch->status;
        response.error = "answer larger than " + std::to_string(pending->limit) + " bytes";
    } else {
        response.status = fetch->status;
        if (fetch->data && fetch->numBytes > 0)
            response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    Deliver(std::move(pending->done), std::move(response));
}

}  // namespace

void HttpClient::Send(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    if (!IsWebAddress(request.url)) {
        HttpResponse response;
        response.error = "not an http or https address";
        return Deliver(std::move(done), std::move(response));
    }
    auto pending = std::make_unique<Pending>();
    pending->done = std::move(done);
    pending->limit = request.maxResponseBytes;
    pending->cancel = request.cancel;
    pending->body = request.body;
    // "Name: value" lines become the name, value pairs fetch wants.
    for (const std::string& line : request.headers) {
        auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string value = line.substr(colon + 1);
        value.erase(0, std::min(value.find_first_not_of(' '), value.size()));
        pending->headerParts.push_back(line.substr(0, colon));
        pending->headerParts.push_back(value);
    }
    for (const std::string& part : pending->headerParts)
        pending->headers.push_back(part.c_str());
    pending->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, request.post ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(std::clamp(request.timeoutSeconds, 0.1, 120.0) * 1000);
    attr.requestHeaders = pending->headers.data();
    if (request.post) {
        attr.requestData = pending->body.data();
        attr.requestDataSize = pending->body.size();
    }
    attr.onsuccess = OnAnswer;
    attr.onerror = OnAnswer;
    attr.userData = pending.release();
    emscripten_fetch(&attr, request.url.c_str());
}

}  // namespace firebase
