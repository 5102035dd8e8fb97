// Steps component routines and reports a routine that ended with an exception
// under its own name.
#include "engine/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Rethrowing is the way to reach the message inside an exception_ptr. The error lives in the
// coroutine frame, so this must run before the slot's routine is cleared.
void RoutineScheduler::LogEnd(Slot& slot) {
    if (auto err = slot.routine.Error()) {
        std::string where =
            slot.owner ? slot.owner->TypeName() + " on '" + slot.owner->GetGameObject()->Name() + "'" : "?";
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& e) {
            Log::Error("Exception in routine '" + slot.name + "' of " + where + ": " + e.what());
        } catch (...) {
            Log::Error("Unknown exception in routine '" + slot.name + "' of " + where);
        }
    }
}

// A routine stopped while it runs keeps its frame until its step returns.
void RoutineScheduler::Kill(Slot& slot) {
    slot.dead = true;
    if (!slot.running)
        slot.routine = Routine();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!owner->IsActiveAndEnabled()) {
        Log::Warning("Routine '" + name + "' couldn't be started because '" + owner->GetGameObject()->Name() +
                     "' is inactive or disabled");
        return {};
    }
    if (!routine.Valid())
        return {};
    routines.push_back(std::make_unique<Slot>(Slot{nextId++, owner, std::move(name), std::move(routine)}));
    // The slot is on the heap, so this pointer stays good even if the routine starts others during
    // Begin and the vector grows.
    Slot* slot = routines.back().get();
    byOwner.Add(owner, slot);
    // While this is set, Kill only marks the slot dead; destroying a coroutine's frame from inside
    // its own run would be undefined.
    slot->running = true;
    slot->routine.Begin();
    slot->running = false;
    if (slot->routine.Done()) {
        LogEnd(*slot);
        slot->dead = true;
    }
    if (slot->dead)
        slot->routine = Routine();
    return RoutineId{slot->id};
}

void RoutineScheduler::Stop(Component* owner, RoutineId id) {
    // Kill leaves the index as it is; entries go in Compact, so the list isn't shortened under
    // this loop.
    for (Slot* s : byOwner.Of(owner))
        if (s->id == id.value && !s->dead)
            Kill(*s);
}

void RoutineScheduler::StopAll(Component* owner) {
    for (Slot* s : byOwner.Of(owner))
        if (!s->dead)
            Kill(*s);
}

int RoutineScheduler::Running() const {
    return static_cast<int>(
        std::count_if(routines.begin(), routines.end(), [](auto& s) { return !s->dead; }));
}

void RoutineScheduler::StepAll() {
    // The count is taken first, so routines started during the pass wait for the next one.
    // Indexing is needed because a start may reallocate the vector.
    std::size_t n = routines.size();
    for (std::size_t i = 0; i < n; ++i) {
        Slot* slot = routines[i].get();
        if (slot->dead)
            continue;
        slot->running = true;
        bool alive = slot->routine.Step();
        slot->running = false;
        // A routine stopped during its own step is already dead, so its end isn't reported.
        if (!alive && !slot->dead) {
            LogEnd(*slot);
            slot->dead = true;
        }
        if (slot->dead)
            slot->routine = Routine();
    }
}

void RoutineScheduler::Compact() {
    auto gone = [](const std::unique_ptr<Slot>& s) { return s->dead && !s->running; };
    // The index must let go of the slots first, because the erase below frees them. The owner
    // serves only as a key here.
    for (auto& s : routines)
        if (gone(s))
            byOwner.Remove(s->owner, s.get());
    routines.erase(std::remove_if(routines.begin(), routines.end(), gone), routines.end());
}

}  // namespace engine
