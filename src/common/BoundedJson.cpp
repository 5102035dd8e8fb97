// The nesting limit is enforced while parsing, through the parser callback, so
// a deeply nested text is refused before it is built.
#include "common/BoundedJson.h"

namespace common {

std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string& why, JsonLimits limits) {
    if (text.size() > limits.maxBytes) {
        why = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    bool tooDeep = false;
    auto guard = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > limits.maxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), guard);
        if (tooDeep) {
            why = "nested deeper than " + std::to_string(limits.maxDepth);
            return std::nullopt;
        }
        return doc;
    } catch (const std::exception& e) {
        why = tooDeep ? "nested deeper than " + std::to_string(limits.maxDepth) : std::string(e.what());
        return std::nullopt;
    }
}

}  // namespace common
