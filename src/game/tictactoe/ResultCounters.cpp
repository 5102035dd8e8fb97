/*
 * Keeps results as ints in the preference store, reading, saving and clearing them by lists of
 * keys. Raising a counter changes only the int in memory, so the caller has to save it afterwards.
 */
#include "game/tictactoe/ResultCounters.h"

#include <limits>

#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace tictactoe {

int ReadCounter(const std::string& key) {
    if (!engine::PlayerPrefs::HasKey(key))
        return 0;
    // The store logs a value of another type and hands back the default.
    int v = engine::PlayerPrefs::GetInt(key, 0);
    if (v < 0) {
        engine::Log::Warning("Statistics counter '" + key + "' holds " + std::to_string(v) +
                             "; counting from 0");
        return 0;
    }
    return v;
}

void ReadCounters(std::span<const char* const> keys, std::span<int> counters) {
    // Stops at the shorter list, so surplus keys or counters stay untouched.
    for (std::size_t i = 0; i < keys.size() && i < counters.size(); ++i)
        counters[i] = ReadCounter(keys[i]);
}

void SaveCounters(std::span<const char* const> keys, std::span<const int> counters) {
    for (std::size_t i = 0; i < keys.size() && i < counters.size(); ++i)
        engine::PlayerPrefs::SetInt(keys[i], counters[i]);
}

void ClearCounters(std::span<const char* const> keys) {
    // Writes 0 instead of removing the key, so HasKey still finds it.
    for (const char* key : keys)
        engine::PlayerPrefs::SetInt(key, 0);
}

void RaiseCounter(int& counter) {
    if (counter < std::numeric_limits<int>::max())
        ++counter;
}

}  // namespace tictactoe
