// HTTP(S) requests: on the desktop blocking ones with libcurl, for worker
// threads only; in the browser build only answers delivered later, through
// the browser's fetch, since a page must never wait. Only http and https are
// spoken (also after redirects), certificates are checked, the answer is cut
// off past a size limit, and a stop flag ends a request early.
// Addresses may carry secrets in their query, so Redacted() is what goes into
// log lines.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace firebase {

struct HttpRequest {
    std::string url;
    /// Empty for GET; a POST sends this body.
    std::string body;
    bool post = false;
    std::vector<std::string> headers;
    double timeoutSeconds = 5;
    std::size_t maxResponseBytes = 1024 * 1024;
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    /// The answer's status; 0 when none arrived (network error, timeout, cancelled).
    long status = 0;
    std::string body;
    /// Why the request or its body failed; set also when the status arrived and the body
    /// did not (too large, the connection dropped after the headers).
    std::string error;
    /// A success status with its whole body.
    bool Ok() const { return Accepted() && error.empty(); }
    /// The server answered with a success status, whatever became of the body: what was sent
    /// was taken, so sending it again would only repeat it.
    bool Accepted() const { return status >= 200 && status < 300; }
    /// What went wrong, for a log line: the error when there is one, else the status.
    std::string Failure() const { return error.empty() ? "answer " + std::to_string(status) : error; }
};

class HttpClient {
public:
#if !defined(__EMSCRIPTEN__)
    /// Blocks until the answer is in; worker threads only.
    static HttpResponse Send(const HttpRequest& request);
#endif
    /// Hands the answer to `done`: on the desktop at once, on the calling thread; in the
    /// browser later, on the main thread, between frames. `request.cancel` set by then
    /// turns the answer into a cancelled one.
    static void Send(const HttpRequest& request, std::function<void(HttpResponse)> done);
    /// True for an http:// or https:// address.
    static bool IsWebAddress(const std::string& source);
    /// The address without its query and credentials, for log lines.
    static std::string Redacted(const std::string& url);
};

}  // namespace firebase
