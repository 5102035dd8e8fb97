/*
 * Converts between JSON text and a map of typed values, and takes flock locks for callers that
 * rewrite files. Read loads the text and hands it to Parse, which passes each entry through Entry
 * and its range checks. Format goes the other way, and its result is what Replace puts on disk.
 * None of these four takes a lock, so a caller that merges needs one held from the read to the
 * rename.
 */
#include "engine/storage/PreferenceFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "engine/storage/DurableFile.h"

namespace engine {
namespace {

std::string Shown(const nlohmann::json& v) {
    // Non-ASCII characters are escaped, so the cut at 60 bytes cannot split a UTF-8 sequence in
    // the log.
    std::string text = v.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    return text.size() > 60 ? text.substr(0, 60) + "..." : text;
}

std::optional<int> AsInt(const nlohmann::json& v) {
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Unsigned comes first because is_number_integer is true for unsigned values too: read as
    // int64, 18446744073709551615 would turn into -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(hi) ? std::optional<int>(static_cast<int>(u)) : std::nullopt;
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        return i >= lo && i <= hi ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
    }
    if (v.is_number_float()) {
        // A whole number written as 3.0 is kept; anything else would be rounded or out of range.
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && d >= lo && d <= hi)
            return static_cast<int>(d);
    }
    return std::nullopt;
}

std::optional<float> AsFloat(const nlohmann::json& v) {
    if (!v.is_number())
        return std::nullopt;
    double d = v.get<double>();
    // The range is checked before the cast: 1e39 is a finite double but beyond a float's maximum
    // of about 3.4e38. Whole numbers such as 3 are accepted as well.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(d);
}

// The value of one entry, or the reason it is dropped.
std::optional<PreferenceValue> Entry(const nlohmann::json& entry, std::string& reason) {
    // The order matters: on a const object, operator[] must not be used with a key that is absent,
    // so contains is asked first.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry["type"].is_string()) {
        reason = "is not a typed value";
        return std::nullopt;
    }
    const auto& type = entry["type"].get_ref<const std::string&>();
    const auto& v = entry["value"];
    if (type == "int") {
        if (auto i = AsInt(v))
            return *i;
        reason = "holds " + Shown(v) + ", which is not a 32-bit integer";
    } else if (type == "float") {
        if (auto f = AsFloat(v))
            return *f;
        reason = "holds " + Shown(v) + ", which is not a finite float";
    } else if (type == "string") {
        if (v.is_string())
            return v.get<std::string>();
        reason = "holds " + Shown(v) + ", which is not a string";
    } else {
        reason = "has the unknown type " + Shown(entry["type"]);
    }
    return std::nullopt;
}

}  // namespace

PreferenceFile::Contents PreferenceFile::Read(const std::string& path) {
    std::string text, error;
    switch (ReadFileBounded(path, kMaxInputFileBytes, text, error)) {
        case ReadStatus::Ok:
            return Parse(text);
        case ReadStatus::Missing:
            return {};
        case ReadStatus::TooLarge:
            // An oversized file counts as Broken, not Unreadable, so PreferenceStore tries to move
            // it aside instead of refusing to save.
            return {State::Broken, {}, error};
        case ReadStatus::Unreadable:
            break;
    }
    return {State::Unreadable, {}, error};
}

PreferenceFile::Contents PreferenceFile::Parse(std::string_view text) {
    Contents out;
    std::string error;
    auto doc = ParseBoundedJson(text, error);
    if (!doc || !doc->is_object()) {
        out.state = State::Broken;
        out.error = doc ? "top level is not an object" : error;
        return out;
    }
    out.state = State::Read;
    // A dropped entry is absent from values, so it also disappears from the file at the next save
    // that is built from them.
    for (auto& [key, entry] : doc->items()) {
        std::string reason;
        if (auto v = Entry(entry, reason))
            out.values.emplace(key, std::move(*v));
        else
            Log::Warning("Preference '" + key + "' " + reason + "; it is dropped and the rest kept");
    }
    return out;
}

std::string PreferenceFile::Format(const PreferenceMap& values) {
    // Starting from an object makes an empty map come out as {}; a default json would be written
    // as null, which Parse reports as Broken.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        if (auto i = std::get_if<int>(&v))
            doc[key] = {{"type", "int"}, {"value", *i}};
        if (auto f = std::get_if<float>(&v))
            doc[key] = {{"type", "float"}, {"value", *f}};
        if (auto s = std::get_if<std::string>(&v))
            doc[key] = {{"type", "string"}, {"value", *s}};
    }
    // Invalid UTF-8 in a stored text is replaced rather than failing the save.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool PreferenceFile::Replace(const std::string& path, const std::string& tmp, const std::string& text) {
    // Temp::New makes the call fail if tmp exists, so each save needs a fresh name. Mode 0600
    // keeps the file to its owner.
    return durable::Replace(path, tmp, text, durable::Temp::New, 0600);
}

namespace {
// Blocks until this process holds the exclusive lock on `fd`.
bool LockExclusively(int fd) {
    int r;
    do
        r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    return r == 0;
}
}  // namespace

// fd is declared before held in the class, so it is already open when held is computed; swapping
// the two members would break this. The folder must exist, as nothing here creates it.
FolderLock::FolderLock(const std::string& folder)
    : fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      held(fd >= 0 && LockExclusively(fd)) {}

FolderLock::~FolderLock() {
    // Closing the descriptor is what gives up the lock.
    if (fd >= 0)
        ::close(fd);
}

FileLock::FileLock(const std::string& lockPath)
    : fd(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)),
      held(fd >= 0 && LockExclusively(fd)) {}

FileLock::~FileLock() {
    if (fd >= 0)
        ::close(fd);
}

}  // namespace engine
