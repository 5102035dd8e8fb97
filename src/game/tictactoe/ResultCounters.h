// Reading and writing the tic-tac-toe result counters in the preference store.
// A counter that is stored with another type or as a negative number is
// logged and read as 0, so a damaged store never shows nonsense on the board;
// a counter at the largest int stays there.
#pragma once

#include <span>
#include <string>

namespace tictactoe {

/// The counter under `key`: 0 when absent, wrongly typed or negative.
int ReadCounter(const std::string& key);

/// Reads every key into `counters` (same order and length).
void ReadCounters(std::span<const char* const> keys, std::span<int> counters);
void SaveCounters(std::span<const char* const> keys, std::span<const int> counters);
void ClearCounters(std::span<const char* const> keys);

/// Raises a stored counter by one; it stops at the largest int instead of overflowing.
void RaiseCounter(int& counter);

}  // namespace tictactoe
