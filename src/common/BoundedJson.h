// Parsing JSON that comes from outside the game (remote values, downloaded
// documents, files in the data folder): a size limit and a nesting limit are
// checked before anything is trusted, so a hostile text costs bounded memory
// and stack. Failure gives no value and a reason for the caller's log line.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace common {

struct JsonLimits {
    std::size_t maxBytes = 256 * 1024;
    int maxDepth = 16;
};

/// Parses `text` within `limits`; on failure returns nothing and sets `why`.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string& why,
                                               JsonLimits limits = {});

}  // namespace common
