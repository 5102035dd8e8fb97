// The persistent key-value store of preferences: string, integer and float
// values under text keys, kept as one JSON file in the user's data folder.
//
// A save writes a temporary file of its own, flushes it to disk and renames it
// over the old one, so a crash leaves either the old or the new file, never a
// torn one. Saves hold an advisory lock on the data folder and first take in
// what another copy of the game saved meanwhile, so two copies on one folder
// lose neither each other's keys nor their saves (docs/preferences.md).
//
// What is read is not trusted: an entry of the wrong shape or out of its type's
// range is dropped with a log line and the rest is kept; a file that does not
// parse at all is renamed aside (kept for inspection) and the store starts empty;
// a file that exists but cannot be read is never written over.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/storage/PreferenceFile.h"

namespace engine {

class PreferenceStore {
public:
    using Value = PreferenceValue;

    /// A store backed by `path`; an empty path keeps values in memory only.
    explicit PreferenceStore(std::string path = "");

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    /// A NaN or infinity is refused with a log line and the old value kept.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    /// Writes the values to disk if anything changed since the last save; keys
    /// another copy saved meanwhile are taken in, keys changed here win.
    bool Save();
    /// True when the file existed but could not be read: it is left alone this run.
    bool KeepsFileAsItIs() const { return keepFile; }
    const std::string& Path() const { return path; }
    const PreferenceMap& Values() const { return values; }

    /// The store the running engine uses (the facade `PlayerPrefs` reads it).
    static PreferenceStore& Current();
    static void SetCurrent(PreferenceStore* store);
    /// A count that moves whenever a value of any store may have changed (a set, a delete, a
    /// load, a save that took in another copy's keys) or another store became the current one:
    /// what derives something from stored values checks it instead of reading them every frame.
    static std::uint64_t Changes();

private:
    void Load();
    void Touch(const std::string& key);
    template <class T>
    const T* Typed(const std::string& key, const char* wanted) const;

    std::string path;
    PreferenceMap values;
    /// Keys set or deleted here since the last save; `cleared` after DeleteAll.
    std::set<std::string> changed;
    bool cleared = false;
    bool dirty = false;
    bool keepFile = false;
    bool toldKeepFile = false;
    unsigned saves = 0;
};

/// Static access to the current store, in the style game code expects.
class PlayerPrefs {
public:
    static int GetInt(const std::string& k, int d = 0) { return PreferenceStore::Current().GetInt(k, d); }
    static float GetFloat(const std::string& k, float d = 0) {
        return PreferenceStore::Current().GetFloat(k, d);
    }
    static std::string GetString(const std::string& k, const std::string& d = "") {
        return PreferenceStore::Current().GetString(k, d);
    }
    static void SetInt(const std::string& k, int v) { PreferenceStore::Current().SetInt(k, v); }
    static void SetFloat(const std::string& k, float v) { PreferenceStore::Current().SetFloat(k, v); }
    static void SetString(const std::string& k, const std::string& v) {
        PreferenceStore::Current().SetString(k, v);
    }
    static bool HasKey(const std::string& k) { return PreferenceStore::Current().HasKey(k); }
    static void DeleteKey(const std::string& k) { PreferenceStore::Current().DeleteKey(k); }
    static void DeleteAll() { PreferenceStore::Current().DeleteAll(); }
    static void Save() { PreferenceStore::Current().Save(); }
};

}  // namespace engine
