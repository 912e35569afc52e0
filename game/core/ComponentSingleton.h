#pragma once
// Scene components that exist once: T::Instance() finds the active
// component of the class in the loaded scenes on first use and keeps it
// until a component of the class is destroyed.
//
//   class CameraView : public ComponentSingleton<CameraView> { ... };
//
// A class overriding Awake or OnDestroy calls the base version first.

#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/TypeName.h"

namespace canopy {

template <class T, class Base = engine::Component>
class ComponentSingleton : public Base {
public:
    static T* Instance() {
        if (T* held = instance.Get()) return held;
        engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
        T* found = runtime ? runtime->FindObjectOfType<T>() : nullptr;
        instance = engine::Handle<T>(found);
        if (!found)
            engine::Log::Error("An instance of " + TypeNameOf<T>() +
                               " is needed in the scene, but there is none.");
        return found;
    }

    // Does not search.
    static bool Exists() { return instance.Get() != nullptr; }

protected:
    void Awake() override {
        if (!Instance()) engine::Log::Info("Something went wrong");
    }
    void OnDestroy() override { instance = nullptr; }

private:
    static inline engine::Handle<T> instance;
};

// The same on components whose authored fields may be interfaces or
// dictionaries; our components read any JSON, so it adds nothing.
template <class T>
using SerializedComponentSingleton = ComponentSingleton<T>;

}  // namespace canopy
