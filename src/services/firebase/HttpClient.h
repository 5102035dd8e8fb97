// Blocking HTTP(S) requests with libcurl, for worker threads only. Only http
// and https are spoken (also after redirects), certificates are checked, the
// answer is cut off past a size limit, and a stop flag ends a request early.
// Addresses may carry secrets in their query, so Redacted() is what goes into
// log lines.
#pragma once

#include <atomic>
#include <cstddef>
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
    /// 0 when no answer arrived (network error, timeout, cancelled, too large).
    long status = 0;
    std::string body;
    std::string error;
    bool Ok() const { return status >= 200 && status < 300; }
};

class HttpClient {
public:
    static HttpResponse Send(const HttpRequest& request);
    /// True for an http:// or https:// address.
    static bool IsWebAddress(const std::string& source);
    /// The address without its query and credentials, for log lines.
    static std::string Redacted(const std::string& url);
};

}  // namespace firebase
