// Storage for game objects and components: pages of equal-sized slots, one set
// of pages for each size, handed out in order. A scene's objects, and each kind
// of its components, then lie side by side in the order they were made, so
// that a frame walking them reads memory in order instead of waiting for main
// memory at every one; and a page whose slots are all free goes back at once,
// so an unloaded scene returns its memory a page at a time. Each thread has its
// own pages; a slot freed on another thread is handed back to its owner.
#pragma once

#include <cstddef>
#include <new>

namespace engine {

class ObjectPool {
public:
    static void* Allocate(std::size_t size);
    /// `size` is the one given to Allocate.
    static void Free(void* slot, std::size_t size) noexcept;
    /// Pages held by the calling thread's pool, in use or kept for reuse.
    static std::size_t PagesHeld();
};

/// A base that makes `new` and `delete` of a class (and of every class derived from it) use the
/// pool. Over-aligned types go to the general heap.
struct PooledStorage {
    static void* operator new(std::size_t size) { return ObjectPool::Allocate(size); }
    static void operator delete(void* slot, std::size_t size) noexcept { ObjectPool::Free(slot, size); }
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* slot, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(slot, align);
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
};

}  // namespace engine
