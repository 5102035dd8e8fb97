// The engine's lists of components it walks each frame (sprites to draw,
// buttons to pick, animations to advance). A component joins its list when it
// is enabled and leaves it when it is disabled; the list keeps the order in
// which components joined, which is the drawing order of equal sort keys.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Adds `item` to `list` (once) or removes it.
template <class T>
void SetTracked(std::vector<T*>& list, T* item, bool on) {
    auto it = std::find(list.begin(), list.end(), item);
    if (on && it == list.end())
        list.push_back(item);
    if (!on && it != list.end())
        list.erase(it);
}

}  // namespace engine
