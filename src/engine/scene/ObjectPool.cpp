// Pages of slots for objects and components. A page is 64 KiB on a 64 KiB
// boundary, so a slot's page is found from its address; its header says which
// pool and which size it belongs to. Each size keeps the page it hands slots
// out from and a list of other pages with free slots; a full page is on no
// list until one of its slots is freed, and an empty page is given back.
#include "engine/scene/ObjectPool.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#define FACEOFF_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FACEOFF_POOL_ASAN 1
#endif
#endif
#ifdef FACEOFF_POOL_ASAN
#include <sanitizer/asan_interface.h>
// Free slots are marked unreadable, so that a use of a destroyed object is still caught.
#define POOL_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define POOL_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define POOL_POISON(at, size) ((void)(at), (void)(size))
#define POOL_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace engine {

namespace {

constexpr std::size_t kPageSize = 64 * 1024;
constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 1024;  // larger objects are few: they go to the general heap
constexpr std::size_t kSizes = kLargest / kGrain;
constexpr std::size_t kKeptEmpty = 4;  // empty pages kept for reuse, so a scene that comes and goes
                                       // by a few objects does not take and give back a page each time

struct Pool;

struct FreeSlot {
    FreeSlot* next;
};

struct alignas(64) Page {
    Pool* owner;
    Page* prev;  // in its size's list of pages with free slots
    Page* next;
    FreeSlot* freeSlots;
    std::uint32_t slotSize;
    std::uint32_t capacity;
    std::uint32_t live;    // slots handed out and not freed
    std::uint32_t bumped;  // slots handed out at least once; the rest have never been used
    std::uint32_t size;    // which of the pool's sizes
    bool listed;

    char* Slots() { return reinterpret_cast<char*>(this) + sizeof(Page); }
    bool Full() const { return !freeSlots && bumped == capacity; }
};
static_assert(sizeof(Page) % kGrain == 0);

Page* PageOf(void* slot) {
    return reinterpret_cast<Page*>(reinterpret_cast<std::uintptr_t>(slot) & ~(kPageSize - 1));
}

struct Pool {
    struct Size {
        Page* current = nullptr;   // where slots are handed out from
        Page* withFree = nullptr;  // other pages with a free slot
    };
    Size sizes[kSizes];
    Page* empty[kKeptEmpty] = {};
    std::size_t emptyCount = 0;
    std::size_t pages = 0;
    Pool* nextPool = nullptr;  // every pool, so that none is ever unreachable

    // Slots freed on other threads, handed back on this one's next allocation.
    std::mutex returnedLock;
    FreeSlot* returned = nullptr;
    std::atomic<bool> anyReturned{false};

    void Link(Size& s, Page* page) {
        page->prev = nullptr;
        page->next = s.withFree;
        if (s.withFree)
            s.withFree->prev = page;
        s.withFree = page;
        page->listed = true;
    }
    void Unlink(Size& s, Page* page) {
        if (page->prev)
            page->prev->next = page->next;
        else
            s.withFree = page->next;
        if (page->next)
            page->next->prev = page->prev;
        page->prev = page->next = nullptr;
        page->listed = false;
    }

    Page* NewPage(std::size_t size) {
        Page* page = nullptr;
        if (emptyCount > 0) {
            page = empty[--emptyCount];
        } else {
            void* memory = std::aligned_alloc(kPageSize, kPageSize);
            if (!memory)
                throw std::bad_alloc();
            page = static_cast<Page*>(memory);
            ++pages;
        }
        page->owner = this;
        page->prev = page->next = nullptr;
        page->freeSlots = nullptr;
        page->slotSize = static_cast<std::uint32_t>((size + 1) * kGrain);
        page->capacity = static_cast<std::uint32_t>((kPageSize - sizeof(Page)) / page->slotSize);
        page->live = page->bumped = 0;
        page->size = static_cast<std::uint32_t>(size);
        page->listed = false;
        POOL_POISON(page->Slots(), kPageSize - sizeof(Page));
        return page;
    }

    void GiveBack(Page* page) {
        if (emptyCount < kKeptEmpty) {
            empty[emptyCount++] = page;
            return;
        }
        POOL_UNPOISON(page->Slots(), kPageSize - sizeof(Page));
        std::free(page);
        --pages;
    }

    void* Allocate(std::size_t bytes) {
        if (anyReturned.load(std::memory_order_acquire))
            TakeReturned();
        Size& s = sizes[(bytes + kGrain - 1) / kGrain - 1];
        Page* page = s.current;
        if (!page || page->Full()) {
            if (s.withFree) {
                page = s.withFree;
                Unlink(s, page);
            } else {
                page = NewPage(static_cast<std::size_t>(&s - sizes));
            }
            // The page handed out from until now is full: it joins the list again when a slot frees.
            s.current = page;
        }
        void* slot;
        if (page->freeSlots) {
            FreeSlot* f = page->freeSlots;
            POOL_UNPOISON(f, sizeof(FreeSlot));
            page->freeSlots = f->next;
            slot = f;
        } else {
            slot = page->Slots() + static_cast<std::size_t>(page->bumped++) * page->slotSize;
        }
        ++page->live;
        POOL_UNPOISON(slot, page->slotSize);
        return slot;
    }

    void Free(Page* page, void* slot) {
        POOL_POISON(slot, page->slotSize);
        POOL_UNPOISON(slot, sizeof(FreeSlot));
        auto* f = static_cast<FreeSlot*>(slot);
        f->next = page->freeSlots;
        POOL_POISON(slot, sizeof(FreeSlot));
        page->freeSlots = f;
        --page->live;
        Size& s = sizes[page->size];
        if (page == s.current)
            return;
        if (page->live == 0) {
            if (page->listed)
                Unlink(s, page);
            GiveBack(page);
        } else if (!page->listed) {
            Link(s, page);
        }
    }

    void Return(void* slot) {
        std::lock_guard<std::mutex> hold(returnedLock);
        auto* f = static_cast<FreeSlot*>(slot);
        POOL_UNPOISON(f, sizeof(FreeSlot));
        f->next = returned;
        returned = f;
        anyReturned.store(true, std::memory_order_release);
    }

    void TakeReturned() {
        FreeSlot* list;
        {
            std::lock_guard<std::mutex> hold(returnedLock);
            list = returned;
            returned = nullptr;
            anyReturned.store(false, std::memory_order_relaxed);
        }
        while (list) {
            FreeSlot* next = list->next;
            Free(PageOf(list), list);
            list = next;
        }
    }
};

std::mutex poolsLock;
Pool* pools = nullptr;

thread_local Pool* threadPool = nullptr;

Pool& ThreadPool() {
    if (!threadPool) {
        // Never destroyed: a slot may be freed after its thread has ended, or during static
        // destruction; the list keeps every pool reachable.
        auto* pool = new Pool;
        std::lock_guard<std::mutex> hold(poolsLock);
        pool->nextPool = pools;
        pools = pool;
        threadPool = pool;
    }
    return *threadPool;
}

}  // namespace

void* ObjectPool::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest)
        return ::operator new(size);
    return ThreadPool().Allocate(size);
}

void ObjectPool::Free(void* slot, std::size_t size) noexcept {
    if (!slot)
        return;
    if (size == 0 || size > kLargest) {
        ::operator delete(slot);
        return;
    }
    Page* page = PageOf(slot);
    if (page->owner == threadPool)
        page->owner->Free(page, slot);
    else
        page->owner->Return(slot);
}

std::size_t ObjectPool::PagesHeld() {
    return ThreadPool().pages;
}

}  // namespace engine
