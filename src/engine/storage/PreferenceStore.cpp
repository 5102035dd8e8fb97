/*
 * Keeps preferences in memory and merges them with the file when saving. The constructor loads the
 * file once; getters and setters then work on the map alone, and setters record which keys they
 * touched. Save takes the folder lock, reads the file again, lays the touched keys over it,
 * replaces the file and adopts the merged map. A file that cannot be read sets keepFile, which
 * blocks saving for the rest of the store's life. A process-wide counter tells readers of any
 * store that something may have changed.
 */
#include "engine/storage/PreferenceStore.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/storage/DataFiles.h"

namespace engine {
namespace {
// Not owned: whoever sets a store must unset it before destroying it.
PreferenceStore* current = nullptr;
// Atomic because stores other than the current one may live on other threads.
std::atomic<std::uint64_t> changes{0};

// A bare name such as "prefs.json" has no parent path and gives ".", the working folder.
std::string FolderOf(const std::string& path) {
    std::filesystem::path p(path);
    return p.has_parent_path() ? p.parent_path().string() : ".";
}

// Temporary files of saves that were killed half-way. Only called with the
// folder locked, when no other copy is in the middle of a save.
void RemoveStaleTemporaries(const std::string& path) {
    std::filesystem::path p(path);
    // Matches the names Save builds, such as "prefs.json.tmp-812-1", whichever process wrote them.
    std::string prefix = p.filename().string() + ".tmp";
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(FolderOf(path), ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0)
            std::filesystem::remove(it->path(), ec);
}
}  // namespace

PreferenceStore& PreferenceStore::Current() {
    // The fallback has an empty path, so it works in memory and its Save returns true without
    // writing.
    static PreferenceStore fallback;
    return current ? *current : fallback;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    current = store;
    ++changes;
}

std::uint64_t PreferenceStore::Changes() {
    // Relaxed order is enough for noticing a change, but it does not make another thread's values
    // visible.
    return changes.load(std::memory_order_relaxed);
}

PreferenceStore::PreferenceStore(std::string path_) : path(std::move(path_)) {
    ++changes;
    if (!path.empty())
        Load();
}

void PreferenceStore::Load() {
    auto file = PreferenceFile::Read(path);
    switch (file.state) {
        case PreferenceFile::State::Missing:
            return;  // first run: nothing stored yet
        case PreferenceFile::State::Read:
            values = std::move(file.values);
            return;
        case PreferenceFile::State::Unreadable:
            keepFile = true;
            Log::Error("Preference file " + path + " could not be read (" + file.error +
                       "); running on defaults and leaving the file as it is");
            return;
        case PreferenceFile::State::Broken: {
            // Once the broken file is renamed, keepFile stays false and the next save may create a
            // new file under the old name.
            std::string aside = DataFiles::MoveAside(path);
            if (aside.empty()) {
                keepFile = true;
                Log::Error("Preference file " + path + " could not be read (" + file.error +
                           ") nor moved aside; running on defaults and leaving the file as it is");
            } else {
                Log::Error("Preference file " + path + " could not be read (" + file.error + "); kept as " +
                           aside + ", starting with defaults");
            }
            return;
        }
    }
}

// Finds the value only if it is stored as exactly T: an int 3 asked for as a float gives null and
// a warning, with no conversion. The pointer refers into values, so it holds only until that entry
// is erased or reassigned.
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

void PreferenceStore::Touch(const std::string& key) {
    // Deleted keys are recorded too: Save treats a changed key that is absent from values as a
    // deletion.
    changed.insert(key);
    dirty = true;
    ++changes;
}

void PreferenceStore::SetInt(const std::string& key, int v) {
    values[key] = v;
    Touch(key);
}

void PreferenceStore::SetFloat(const std::string& key, float v) {
    // The file format has no NaN or infinity; storing one would spoil the whole file.
    if (!std::isfinite(v)) {
        Log::Warning("Preference '" + key + "' is not set to " + std::to_string(v) +
                     ", which is not a finite number; it keeps its value");
        return;
    }
    values[key] = v;
    Touch(key);
}

void PreferenceStore::SetString(const std::string& key, const std::string& v) {
    values[key] = v;
    Touch(key);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return values.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    // Deleting a key unknown here records nothing, so a value another copy stored under it
    // survives the next save.
    if (values.erase(key))
        Touch(key);
}

void PreferenceStore::DeleteAll() {
    values.clear();
    changed.clear();
    // Makes Save ignore what the file holds, so keys stored by another copy go as well. Keys set
    // afterwards are in values and are written.
    cleared = true;
    dirty = true;
    ++changes;
}

bool PreferenceStore::Save() {
    if (path.empty() || !dirty)
        return true;
    if (keepFile) {
        if (!toldKeepFile)
            Log::Error("Preferences are not saved: " + path + " could not be read and is left as it is");
        toldKeepFile = true;
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(FolderOf(path), ec);

    // Another copy of the game may have saved since this one read the file: the
    // lock keeps two saves apart, and what the other copy stored is taken in
    // before this copy's own changes are laid over it.
    FolderLock lock(FolderOf(path));
    // The lock lives until Save returns, covering the read, the merge and the rename. It is on the
    // folder because the rename puts a new file in place, and a lock on the old one would not
    // follow.
    if (!lock.Held())
        Log::Warning("Could not lock " + FolderOf(path) + "; saving preferences without the lock");
    auto disk = PreferenceFile::Read(path);
    // This copy's values stand as they are when the file is missing or broken, or after DeleteAll.
    PreferenceMap merged = values;
    switch (disk.state) {
        case PreferenceFile::State::Unreadable:
            keepFile = toldKeepFile = true;
            Log::Error("Preferences are not saved: " + path + " can no longer be read (" + disk.error +
                       ") and is left as it is");
            return false;
        case PreferenceFile::State::Broken: {
            std::string aside = DataFiles::MoveAside(path);
            Log::Error("Preference file " + path + " was broken when saving (" + disk.error + "); kept as " +
                       (aside.empty() ? std::string("it was") : aside));
            break;
        }
        case PreferenceFile::State::Read:
            if (!cleared) {
                // The file is the base and only touched keys override it. If both began with a=1,
                // b=1, the other copy saved b=5 and this one set a=2, the result is a=2, b=5; b is
                // not put back to 1.
                merged = std::move(disk.values);
                for (const auto& key : changed) {
                    auto mine = values.find(key);
                    if (mine != values.end())
                        merged[key] = mine->second;
                    else
                        merged.erase(key);
                }
            }
            break;
        case PreferenceFile::State::Missing:
            break;
    }

    if (lock.Held())
        RemoveStaleTemporaries(path);
    // The counter moves even when a save fails, so a retry by this store uses another name, as
    // Temp::New requires.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++saves);
    if (!PreferenceFile::Replace(path, tmp, PreferenceFile::Format(merged))) {
        Log::Error("Could not save preferences to " + path);
        return false;
    }
    // Compared before the move below; true when the file brought in something this store did not
    // have.
    if (merged != values)
        ++changes;
    // State is updated only after the replacement succeeded. After a failure the changed keys and
    // dirty remain, so a later Save tries again.
    values = std::move(merged);
    changed.clear();
    cleared = false;
    dirty = false;
    return true;
}

}  // namespace engine
