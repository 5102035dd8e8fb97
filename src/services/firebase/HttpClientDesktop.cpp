// The desktop's requests through libcurl, blocking on the worker thread that
// sends them. libcurl is loaded and initialised once per process, at the first request:
// with its two dozen TLS, Kerberos and LDAP libraries linked in, every start of
// the game paid for loading them before its first frame. Each request uses its
// own easy handle, so worker threads never share one.
#include "services/firebase/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/platform/SharedLibrary.h"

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

/// The libcurl functions a request uses, found in the library at run time.
struct CurlApi {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
};

/// Loads and initialises libcurl once per process; null (and `error`) when it is missing. The
/// library stays loaded until the process ends.
const CurlApi* Curl(std::string& error) {
    static CurlApi api;
    static bool loaded = false;
    static std::string failure;
    static std::once_flag once;
    std::call_once(once, [] {
        loaded = engine::LoadLibrary(
            "libcurl", {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"},
            [](void* library, std::string& missing) {
                return engine::FindFunction(library, "curl_global_init", api.global_init, missing) &&
                       engine::FindFunction(library, "curl_easy_init", api.easy_init, missing) &&
                       engine::FindFunction(library, "curl_easy_setopt", api.easy_setopt, missing) &&
                       engine::FindFunction(library, "curl_easy_perform", api.easy_perform, missing) &&
                       engine::FindFunction(library, "curl_easy_getinfo", api.easy_getinfo, missing) &&
                       engine::FindFunction(library, "curl_easy_strerror", api.easy_strerror, missing) &&
                       engine::FindFunction(library, "curl_easy_cleanup", api.easy_cleanup, missing) &&
                       engine::FindFunction(library, "curl_slist_append", api.slist_append, missing) &&
                       engine::FindFunction(library, "curl_slist_free_all", api.slist_free_all, missing);
            },
            failure);
        if (loaded && api.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            loaded = false;
            failure = "libcurl could not start";
        }
    });
    if (!loaded)
        error = failure;
    return loaded ? &api : nullptr;
}

}  // namespace

HttpResponse HttpClient::Send(const HttpRequest& request) {
    HttpResponse response;
    if (!IsWebAddress(request.url)) {
        response.error = "not an http or https address";
        return response;
    }
    const CurlApi* api = Curl(response.error);
    if (!api)
        return response;
    CURL* curl = api->easy_init();
    if (!curl) {
        response.error = "could not start a request";
        return response;
    }
    Transfer transfer{{}, request.maxResponseBytes, false, request.cancel};
    curl_slist* headers = nullptr;
    for (const auto& h : request.headers)
        headers = api->slist_append(headers, h.c_str());
    long timeoutMs = static_cast<long>(std::clamp(request.timeoutSeconds, 0.1, 120.0) * 1000);

    api->easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    api->easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    api->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(curl, CURLOPT_USERAGENT, "faceoff");
    if (headers)
        api->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (request.post) {
        api->easy_setopt(curl, CURLOPT_POST, 1L);
        api->easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        api->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    CURLcode code = api->easy_perform(curl);
    // The status counts once the headers are in, even when the body then fails.
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge) {
        response.error = "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else {
        response.error = api->easy_strerror(code);
    }
    api->slist_free_all(headers);
    api->easy_cleanup(curl);
    return response;
}

void HttpClient::Send(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    done(Send(request));
}

}  // namespace firebase
