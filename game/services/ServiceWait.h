#pragma once
// A routine wait that ends when a service is ready, or after 1 s of real
// time counted from when the wait is made, whichever comes first.

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

inline constexpr double SERVICE_READY_TIMEOUT = 1.0;

inline engine::WaitUntil WaitForReadyOrTimeout(std::function<bool()> ready) {
    const engine::FrameTime& time = engine::Runtime::Current().Time();
    const double deadline = time.RealtimeSinceStartup() + SERVICE_READY_TIMEOUT;
    return engine::WaitUntil(
        [ready = std::move(ready), &time, deadline] { return ready() || time.RealtimeSinceStartup() >= deadline; });
}

}  // namespace canopy
