// The running routines of every component, stepped once per frame in the
// order they were started. A routine belongs to its component: it stops when
// the component is disabled or destroyed. A routine may stop itself, or start
// and stop others, while it runs; such changes take effect safely.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/OwnerIndex.h"
#include "engine/time/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    /// Starts `routine` for `owner`: it runs at once up to its first wait.
    RoutineId Start(Component* owner, Routine routine, std::string name);
    void Stop(Component* owner, RoutineId id);
    /// Stops every routine of `owner`.
    void StopAll(Component* owner);
    /// Routines not yet finished or stopped.
    int Running() const;
    /// Steps every routine once (those started during the step wait for the next frame).
    void StepAll();
    /// Drops finished routines (between frames).
    void Compact();

private:
    struct Slot {
        long id;
        Component* owner;
        std::string name;
        Routine routine;
        bool running = false;
        bool dead = false;
    };
    static void LogEnd(Slot& slot);
    void Kill(Slot& slot);

    std::vector<std::unique_ptr<Slot>> routines;
    OwnerIndex<Slot> byOwner;
    long nextId = 1;
};

}  // namespace engine
