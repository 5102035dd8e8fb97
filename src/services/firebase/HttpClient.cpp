// libcurl is initialised once per process, before the first request; each
// request uses its own easy handle, so worker threads never share one.
#include "services/firebase/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace firebase {
namespace {
struct Transfer {
    std::string body;
    std::size_t limit;
    bool tooLarge = false;
    const std::atomic<bool>* cancel;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t->body.size() + n > t->limit) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    return t->cancel && t->cancel->load() ? 1 : 0;
}

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

bool HttpClient::IsWebAddress(const std::string& source) {
    std::string s = Lower(source.substr(0, 8));
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}

std::string HttpClient::Redacted(const std::string& url) {
    std::string out = url.substr(0, url.find_first_of("?#"));
    auto scheme = out.find("://");
    auto at = out.find('@', scheme == std::string::npos ? 0 : scheme + 3);
    auto slash = out.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (scheme != std::string::npos && at != std::string::npos && (slash == std::string::npos || at < slash))
        out.erase(scheme + 3, at - scheme - 2);
    return out;
}

HttpResponse HttpClient::Send(const HttpRequest& request) {
    InitOnce();
    HttpResponse response;
    if (!IsWebAddress(request.url)) {
        response.error = "not an http or https address";
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "could not start a request";
        return response;
    }
    Transfer transfer{{}, request.maxResponseBytes, false, request.cancel};
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers)
        headers = curl_slist_append(headers, h.c_str());
    long timeoutMs = static_cast<long>(std::clamp(request.timeoutSeconds, 0.1, 120.0) * 1000);

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "faceoff");
    if (headers)
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge) {
        response.error = "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else {
        response.error = curl_easy_strerror(code);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace firebase
