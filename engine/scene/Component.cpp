/*
 * Connects a component to the current runtime: its routines, its place in the live list and its
 * enable hooks. SetEnabled keeps enabledCalled and that list in step.
 */
#include "engine/scene/Component.h"

#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/CallbackGuard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Runtime& Component::GetRuntime() const { return Runtime::Current(); }

void Component::Update() { hasNoUpdate = true; }

void Component::LateUpdate() { hasNoLateUpdate = true; }

bool Component::IsActiveAndEnabled() const { return enabled && owner && owner->ActiveInHierarchy(); }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Here only the flag changes, and no hook runs.
    if (!owner || !owner->ActiveInHierarchy() || !awoken || IsDestroyPending()) return;
    Runtime& runtime = Runtime::Current();
    if (enabled && !enabledCalled) {
        // Set before the hook runs: if OnEnable calls SetEnabled(false), the nested call finds it
        // true and runs OnDisable.
        enabledCalled = true;
        runtime.RegisterLive(*this);
        CallbackGuard::Run(*this, [this] { OnEnable(); });
    } else if (!enabled && enabledCalled) {
        enabledCalled = false;
        runtime.UnregisterLive(*this);
        CallbackGuard::Run(*this, [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Life() ties the routine to this component; scene teardown stops routines by the same token.
    return Runtime::Current().Routines().Start(std::move(routine), Life());
}

void Component::StopRoutine(const RoutineHandle& handle) { Runtime::Current().Routines().Stop(handle); }

}  // namespace engine
