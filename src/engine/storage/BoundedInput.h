// Reading what comes from outside the game (preference files, settings, text
// tables, replays, remote values, downloaded documents) within fixed bounds: a
// file larger than its limit is not read, and JSON larger or nested deeper than
// its limits is refused before anything walks it, since copying, comparing,
// merging and printing a JSON value all recurse.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The deepest nesting of arrays, objects or XML elements any reader accepts.
constexpr int kMaxNesting = 64;

/// The largest preference, settings or table file that is read.
constexpr std::size_t kMaxInputFileBytes = 16u << 20;

enum class ReadStatus { Ok, Missing, Unreadable, TooLarge };

/// Reads a whole file of at most `maxBytes`; `error` says why when it is not Ok.
ReadStatus ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out,
                           std::string& error);

/// How deeply the arrays and objects of JSON text nest, counted without parsing;
/// counting stops once `limit` is passed.
int JsonNesting(std::string_view text, int limit = kMaxNesting);

/// Limits of one JSON text; readers of small documents pass tighter ones.
struct JsonLimits {
    std::size_t maxBytes = kMaxInputFileBytes;
    int maxDepth = kMaxNesting;
};

/// Parses JSON text within `limits`, checked before anything is built;
/// otherwise nullopt and a one-line `error`.
std::optional<nlohmann::json> ParseBoundedJson(std::string_view text, std::string& error,
                                               JsonLimits limits = {});

}  // namespace engine
