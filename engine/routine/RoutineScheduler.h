#pragma once
// Runs every routine of the runtime. Each routine may be tied to an owner
// object; it is dropped as soon as the owner is gone.

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step at once; returns a handle that is running while the
    // routine has not ended (a routine that ends in its first step returns a
    // handle that is already done).
    RoutineHandle Start(Routine routine, std::shared_ptr<ObjectLife> owner = nullptr);
    // Ends the routine without resuming it; a null or finished handle does nothing.
    void Stop(const RoutineHandle& handle);
    // Ends every routine tied to this owner.
    void StopAllOf(const ObjectLife* owner);
    void StopAll();

    // The routine pass: resumes each routine whose wait holds.
    void Tick();

    std::size_t RunningCount() const;

private:
    struct Entry {
        Routine::Handle coroutine;
        std::shared_ptr<RoutineState> state;
        std::weak_ptr<ObjectLife> owner;
        bool owned = false;
        bool stopped = false;
    };

    // Resumes once; false when the routine has ended.
    static bool Resume(Entry& entry);
    static void Finish(Entry& entry);
    void Compact();

    std::vector<Entry> entries;
    int tickDepth = 0;
};

}  // namespace engine
