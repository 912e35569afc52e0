/*
 * Runs coroutines on a single host component that is created on first use and found again through
 * a static handle. The delay functions wrap a callback in a routine and start it on that host.
 * Blocking delays also record their lock id on the host, so the lock can be released from the
 * routine or from OnDestroy, whichever comes first.
 */
#include "game/core/RoutineHost.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guid.h"
#include "engine/scene/SceneObject.h"
#include "game/core/InputLock.h"

namespace canopy {

RoutineHost* RoutineHost::GetInstance() {
    // A host already marked for destruction would take new routines down with it, so it is
    // replaced at once.
    if (RoutineHost* host = instance.Get(); host && !host->IsDestroyPending()) return host;
    engine::SceneObject* object = engine::SceneObject::Create("RoutineHost");
    RoutineHost* host = object->AddComponent<RoutineHost>();
    instance = engine::Handle<RoutineHost>(host);
    return host;
}

engine::RoutineHandle RoutineHost::Start(engine::Routine routine) {
    return GetInstance()->StartLocalRoutine(std::move(routine));
}

void RoutineHost::Stop(const engine::RoutineHandle& handle) {
    if (handle.IsNull()) return;
    // Reads the handle directly instead of calling GetInstance, so that stopping a routine does
    // not create a host.
    if (RoutineHost* host = instance.Get()) host->StopRoutine(handle);
}

engine::RoutineHandle RoutineHost::StartLocalRoutine(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

engine::RoutineHandle RoutineHost::Delay(float duration, std::function<void()> onDelayed, bool unscaled,
                                         bool blockInteractions) {
    // A NaN duration would never end; it counts as no wait at all.
    if (!(duration > 0.0f)) {
        if (onDelayed) onDelayed();
        return {};
    }
    return Start(DelayOverTime(duration, std::move(onDelayed), unscaled, blockInteractions));
}

engine::RoutineHandle RoutineHost::DelayFrame(std::function<void()> onDelayed) {
    return Start(DelayOverFrames(1, std::move(onDelayed)));
}

engine::Routine RoutineHost::DelayOverTime(float duration, std::function<void()> onDelayed, bool unscaled,
                                           bool blockInteractions) {
    // A fresh id per delay lets several blocking delays overlap: each releases its own key, and
    // the input stays locked until the last one is gone.
    const std::string lockId = engine::Guid::NewText();
    RoutineHost* host = GetInstance();
    if (blockInteractions) {
        InputLock::Add(lockId);
        host->heldLockIds.push_back(lockId);
    }
    if (unscaled)
        co_await engine::WaitForSecondsRealtime{duration};
    else
        co_await engine::WaitForSeconds{duration};
    if (blockInteractions) {
        InputLock::Remove(lockId);
        auto& held = host->heldLockIds;
        held.erase(std::remove(held.begin(), held.end(), lockId), held.end());
    }
    // The lock is released before the callback runs, so the callback no longer finds this delay's
    // key in it.
    if (onDelayed) onDelayed();
}

engine::Routine RoutineHost::DelayOverFrames(int frames, std::function<void()> onDelayed) {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (onDelayed) onDelayed();
}

void RoutineHost::OnDestroy() {
    // Its routines end here without reaching their release step; a lock left
    // behind would leave every button dead.
    for (const std::string& id : heldLockIds) InputLock::Remove(id);
    heldLockIds.clear();
    // A replacement may have been stored while this host was waiting to be destroyed; its handle
    // must survive.
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace canopy
