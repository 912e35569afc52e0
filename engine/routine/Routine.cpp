/*
 * Turns each timed wait into a predicate in the suspended coroutine's promise, for the scheduler
 * to poll, and makes a Routine the sole owner of its coroutine frame until Release.
 */
#include "engine/routine/Routine.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // Overwriting the handle without this would leak the frame it refers to.
        if (coroutine) coroutine.destroy();
        coroutine = other.coroutine;
        other.coroutine = {};
    }
    return *this;
}

Routine::~Routine() {
    if (coroutine) coroutine.destroy();
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    const FrameTime& time = Runtime::Current().Time();
    const double target = time.Time() + seconds;
    h.promise().waitingFor = [&time, target] { return time.Time() >= target; };
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    const FrameTime& time = Runtime::Current().Time();
    const double target = time.RealtimeSinceStartup() + seconds;
    h.promise().waitingFor = [&time, target] { return time.RealtimeSinceStartup() >= target; };
}

void NextFrame::await_suspend(Routine::Handle h) const {
    const FrameTime& time = Runtime::Current().Time();
    const auto frame = time.FrameCount();
    // The test is strict: a wait begun at frame count 7 fails for the rest of that frame and holds
    // from 8.
    h.promise().waitingFor = [&time, frame] { return time.FrameCount() > frame; };
}

}  // namespace engine
