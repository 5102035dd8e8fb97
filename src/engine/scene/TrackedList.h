// The engine's lists of components it walks each frame (sprites to draw,
// buttons to pick, animations to advance, colliders to hit). A component joins
// its list when it is enabled and leaves it when it is disabled, each in
// constant time: the component keeps its place in the list, and leaving
// leaves a hole that walks skip and that Compact closes between frames. The
// list keeps the order in which components joined, which is the drawing order
// of equal sort keys.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

template <class T>
class TrackedList {
public:
    /// Adds `item` (once) or removes it.
    void Set(T* item, bool on) {
        Component* c = item;
        bool present = c->trackedIndex < items.size() && items[c->trackedIndex] == item;
        if (on && !present) {
            c->trackedIndex = items.size();
            items.push_back(item);
        } else if (!on && present) {
            items[c->trackedIndex] = nullptr;
            c->trackedIndex = kNowhere;
            ++holes;
        }
    }

    /// Closes the holes left by removals (never while the list is walked).
    void Compact() {
        if (holes == 0)
            return;
        std::size_t w = 0;
        for (T* item : items) {
            if (!item)
                continue;
            static_cast<Component*>(item)->trackedIndex = w;
            items[w++] = item;
        }
        items.resize(w);
        holes = 0;
    }

    bool Empty() const { return items.size() == holes; }
    /// The members in order, with a null in each hole (walks that look ahead of where they are).
    const std::vector<T*>& Slots() const { return items; }
    std::size_t Count() const { return items.size() - holes; }

    /// Walks the members, skipping holes; members that join meanwhile are walked too.
    class Iterator {
    public:
        Iterator(const std::vector<T*>* items, std::size_t i) : items(items), i(i) { Skip(); }
        T* operator*() const { return (*items)[i]; }
        Iterator& operator++() {
            ++i;
            Skip();
            return *this;
        }
        /// Compared with end(): true while members remain, so that members that join meanwhile count.
        bool operator!=(const Iterator&) const { return i < items->size(); }

    private:
        void Skip() {
            while (i < items->size() && !(*items)[i])
                ++i;
        }
        const std::vector<T*>* items;
        std::size_t i;
    };
    Iterator begin() const { return Iterator(&items, 0); }
    Iterator end() const { return Iterator(&items, items.size()); }

private:
    static constexpr std::size_t kNowhere = static_cast<std::size_t>(-1);
    std::vector<T*> items;
    std::size_t holes = 0;
};

}  // namespace engine
