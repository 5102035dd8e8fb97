/*
 * Keeps typed key-value preferences in memory and mirrors them to a JSON file. The constructor
 * loads the file; after that, reads and writes touch only the map, and changes reach the disk when
 * Save is called. A dirty flag links the two sides: the setters raise it and a successful Save
 * clears it. With an empty path nothing is loaded or written.
 */
#include "engine/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace {
PreferenceStore* current = nullptr;

// One write may take only part of the data, so the loop continues from where the last one stopped
// until nothing is left.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

// Until a store is set, callers share one fallback instance that lives as long as the process.
PreferenceStore& PreferenceStore::Current() {
    static PreferenceStore fallback;
    return current ? *current : fallback;
}

// Only the pointer is kept, so the store must outlive its use here or be replaced by another or by
// null first.
void PreferenceStore::SetCurrent(PreferenceStore* store) {
    current = store;
}

PreferenceStore::PreferenceStore(std::string path_) : path(std::move(path_)) {
    if (!path.empty())
        Load();
}

// An entry without a type or value throws and is handled like broken JSON: the whole file is given
// up, not just that entry.
void PreferenceStore::Load() {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return;  // first run: nothing stored yet
    std::stringstream buffer;
    buffer << in.rdbuf();
    in.close();
    try {
        auto doc = nlohmann::json::parse(buffer.str());
        if (!doc.is_object())
            throw std::runtime_error("top level is not an object");
        for (auto& [key, entry] : doc.items()) {
            const auto& type = entry.at("type");
            const auto& v = entry.at("value");
            if (type == "int") {
                values[key] = v.get<int>();
            } else if (type == "float") {
                values[key] = v.get<float>();
            } else if (type == "string") {
                values[key] = v.get<std::string>();
            } else {
                // A skipped entry never enters the map, so the next save that writes the file
                // leaves it out.
                Log::Warning("Preference '" + key + "' has an unknown type and is skipped");
            }
        }
    } catch (const std::exception& e) {
        // Entries read before the failure are dropped as well, so the store never runs on half a
        // file. The time stamp gives each file set aside its own name.
        values.clear();
        auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        std::string aside = path + ".corrupt-" + std::to_string(stamp);
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        Log::Error("Preference file " + path + " could not be read (" + e.what() + "); kept as " + aside +
                   ", starting with defaults");
    }
}

// Looks up a key without converting between types: an int 3 read through GetFloat gives the
// caller's default and a warning. A missing key gives null silently. The pointer refers into the
// map, so use it before the entry changes.
template <class T>
const T* PreferenceStore::Typed(const std::string& key, const char* wanted) const {
    auto it = values.find(key);
    if (it == values.end())
        return nullptr;
    if (const T* v = std::get_if<T>(&it->second))
        return v;
    Log::Warning("Preference '" + key + "' is not " + wanted + "; using the default");
    return nullptr;
}

int PreferenceStore::GetInt(const std::string& key, int d) const {
    const int* v = Typed<int>(key, "an integer");
    return v ? *v : d;
}

float PreferenceStore::GetFloat(const std::string& key, float d) const {
    const float* v = Typed<float>(key, "a float");
    return v ? *v : d;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& d) const {
    const std::string* v = Typed<std::string>(key, "a string");
    return v ? *v : d;
}

// Replaces any earlier value under the key, even one of another type, and marks the store dirty
// even when the value is the same.
void PreferenceStore::SetInt(const std::string& key, int v) {
    values[key] = v;
    dirty = true;
}

void PreferenceStore::SetFloat(const std::string& key, float v) {
    values[key] = v;
    dirty = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& v) {
    values[key] = v;
    dirty = true;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values.count(key) > 0;
}

// Deleting an absent key leaves the store unchanged and causes no write.
void PreferenceStore::DeleteKey(const std::string& key) {
    if (values.erase(key))
        dirty = true;
}

void PreferenceStore::DeleteAll() {
    values.clear();
    dirty = true;
}

// Writes a temporary file beside the target, flushes it, then renames it over the old one, so a
// crash midway leaves the previous preferences intact. On failure the dirty flag stays set and a
// later call tries again.
bool PreferenceStore::Save() {
    if (path.empty() || !dirty)
        return true;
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
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    std::string tmp = path + ".tmp";
    // Truncating discards what an interrupted save may have left behind. Mode 0600 lets only the
    // owning user read or write the file.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Could not write preferences to " + tmp);
        return false;
    }
    // The data must be on disk before the rename, or a power loss could leave the new name
    // pointing at incomplete contents.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // The close comes first in the expression so that the descriptor is released even when writing
    // failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("Could not save preferences to " + path);
        std::remove(tmp.c_str());
        return false;
    }
    // Make the rename itself durable.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // This step is best effort: the new file is already in place, so a failure here does not fail
    // the save.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    dirty = false;
    return true;
}

}  // namespace engine
