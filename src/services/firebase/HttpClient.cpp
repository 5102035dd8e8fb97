// The address rules every platform's requests share.
#include "services/firebase/HttpClient.h"

#include <algorithm>
#include <cctype>

namespace firebase {
namespace {
// Decides which addresses count as web addresses and shortens them for logging, working on the
// text alone without parsing the whole address.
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

}  // namespace firebase
