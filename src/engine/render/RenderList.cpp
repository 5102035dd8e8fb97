// The one copy of each picture path that draw items point at. Paths are few (the game's own
// pictures and the ones it writes) and are kept for the life of the program, so an item's
// pointer never dangles, even in a frame remembered after its sprite went away.
#include "engine/render/RenderList.h"

#include <mutex>
#include <unordered_set>

namespace engine {

namespace {
struct PathTable {
    std::mutex lock;
    std::unordered_set<std::string> paths;  // nodes never move: their strings' places are the names
};

PathTable& Table() {
    static PathTable* table = new PathTable;  // never destroyed: items may outlive static destruction
    return *table;
}
}  // namespace

const std::string& TextureName::str() const {
    static const std::string none;
    return path ? *path : none;
}

const std::string* TextureName::Intern(const std::string& name) {
    if (name.empty())
        return nullptr;
    // A frame asks for the same few paths again and again, most often the one it asked for last.
    thread_local const std::string* lastAsked = nullptr;
    if (lastAsked && *lastAsked == name)
        return lastAsked;
    PathTable& table = Table();
    std::lock_guard<std::mutex> hold(table.lock);
    lastAsked = &*table.paths.insert(name).first;
    return lastAsked;
}

}  // namespace engine
