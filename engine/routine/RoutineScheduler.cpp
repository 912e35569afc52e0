#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

bool RoutineScheduler::Resume(Entry& entry) {
    auto& promise = entry.coroutine.promise();
    promise.waitingFor = nullptr;
    entry.coroutine.resume();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            Log::Error(std::string("A routine stopped on an exception: ") + e.what());
        } catch (...) {
            Log::Error("A routine stopped on an unknown exception");
        }
        promise.error = nullptr;
        return false;
    }
    return !entry.coroutine.done();
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.state->done = true;
    entry.stopped = true;
    if (entry.coroutine) entry.coroutine.destroy();
    entry.coroutine = {};
}

RoutineHandle RoutineScheduler::Start(Routine routine, std::shared_ptr<ObjectLife> owner) {
    if (!routine.IsValid()) return RoutineHandle();
    Entry entry;
    entry.coroutine = routine.Release();
    entry.state = entry.coroutine.promise().state;
    entry.owned = owner != nullptr;
    entry.owner = owner;
    RoutineHandle handle(entry.state);
    // The first step runs now. It may start or stop other routines, so the
    // entry joins the list only afterwards.
    if (!Resume(entry) || entry.state->done) {
        Finish(entry);
        return handle;
    }
    entries.push_back(std::move(entry));
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.IsNull()) return;
    // Marking the shared state also catches a routine that stops itself in
    // its first step, before it joined the list.
    handle.State()->done = true;
    for (Entry& entry : entries) {
        if (entry.state == handle.State() && !entry.stopped) {
            // A routine may stop itself while it runs: its frame is freed
            // once it has suspended, in Compact.
            entry.stopped = true;
            entry.state->done = true;
        }
    }
    if (tickDepth == 0) Compact();
}

void RoutineScheduler::StopAllOf(const ObjectLife* owner) {
    for (Entry& entry : entries) {
        const auto life = entry.owner.lock();
        if (entry.owned && life.get() == owner) {
            entry.stopped = true;
            entry.state->done = true;
        }
    }
    if (tickDepth == 0) Compact();
}

void RoutineScheduler::StopAll() {
    for (Entry& entry : entries) {
        entry.stopped = true;
        entry.state->done = true;
    }
    if (tickDepth == 0) Compact();
}

void RoutineScheduler::Tick() {
    ++tickDepth;
    // Routines started during this pass wait for the next one.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (entry.stopped) continue;
        if (entry.owned) {
            const auto life = entry.owner.lock();
            if (!life || !life->alive) {
                entry.stopped = true;
                entry.state->done = true;
                continue;
            }
        }
        const WaitCondition& wait = entry.coroutine.promise().waitingFor;
        if (wait && !wait()) continue;
        // Resuming may append entries and reallocate the vector: work on a copy
        // of the handle and write the outcome back by index.
        Entry working = entry;
        const bool running = Resume(working);
        if (!running || entries[i].state->done) {
            entries[i].stopped = true;
            entries[i].state->done = true;
        }
    }
    --tickDepth;
    Compact();
}

void RoutineScheduler::Compact() {
    for (Entry& entry : entries)
        if (entry.stopped && entry.coroutine) Finish(entry);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const Entry& e) { return e.stopped; }),
                  entries.end());
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace engine
