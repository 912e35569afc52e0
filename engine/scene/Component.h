#pragma once
// A behaviour attached to a scene object.
//
// The runtime calls the lifecycle hooks below; each says when it runs.
// Hooks must not destroy the runtime or unload scenes synchronously: use
// Destroy() and the scene manager's asynchronous operations, which take
// effect at the frame's edges.
//
// Include "engine/scene/SceneObject.h" to use components: the template
// helpers are defined there.

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class SceneReadContext;
class Runtime;
class RoutineHandle;
class Routine;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& GetSceneObject() const { return *owner; }
    Runtime& GetRuntime() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Runs a routine owned by this component: it ends when the component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);

    // Reads the fields authored in a scene or template file. Called once,
    // before Awake, for components built from content.
    virtual void ReadFields(const nlohmann::json& /*fields*/, SceneReadContext& /*context*/) {}

    // Registered type name of this component, for messages and cloning.
    const std::string& TypeName() const { return typeName; }

protected:
    // Once, when the component is created on an active object (or when its
    // object first becomes active).
    virtual void Awake() {}
    // Each time it becomes enabled and active.
    virtual void OnEnable() {}
    // Once, before its first Update.
    virtual void Start() {}
    // Every frame while enabled and active (early pass). Overrides never
    // call this base version: it tells the runtime the class has no Update,
    // and the component leaves the pass.
    virtual void Update();
    // Every frame while enabled and active, after the routines (late pass).
    // The same holds for the base version.
    virtual void LateUpdate();
    // Each time it stops being enabled and active, and before OnDestroy.
    virtual void OnDisable() {}
    // Once, when destroyed at the end of a frame or with its scene.
    virtual void OnDestroy() {}
    // While enabled and active: a child joined or left its object.
    virtual void OnTransformChildrenChanged() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;
    friend class ComponentRegistry;
    friend class PassList;

    SceneObject* owner = nullptr;
    std::string typeName;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledCalled = false;  // OnEnable ran more recently than OnDisable
    // places in the runtime's lists: every live component, the early and
    // the late pass
    std::ptrdiff_t liveIndex = -1;
    std::ptrdiff_t earlyIndex = -1;
    std::ptrdiff_t lateIndex = -1;
    bool hasNoUpdate = false;
    bool hasNoLateUpdate = false;
};

}  // namespace engine
