// Which routines or delayed calls belong to which component, so that stopping
// or cancelling a component's own takes time in proportion to what it has,
// not to what every component has. The owner is only a key: it may already be
// destroyed when its entries are removed.
#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

template <class T>
class OwnerIndex {
public:
    void Add(const Component* owner, T* item) { items[owner].push_back(item); }
    void Remove(const Component* owner, T* item) {
        auto it = items.find(owner);
        if (it == items.end())
            return;
        auto& mine = it->second;
        mine.erase(std::remove(mine.begin(), mine.end(), item), mine.end());
        if (mine.empty())
            items.erase(it);
    }
    /// The owner's entries, in the order they were added.
    const std::vector<T*>& Of(const Component* owner) const {
        static const std::vector<T*> none;
        auto it = items.find(owner);
        return it == items.end() ? none : it->second;
    }

private:
    std::unordered_map<const Component*, std::vector<T*>> items;
};

}  // namespace engine
