#pragma once
// Every component callback the engine makes (Awake, OnEnable, Start, Update,
// LateUpdate, OnDisable, OnDestroy, and the construction of components built
// from content) runs through here. An exception one throws is logged as an
// error naming the component's type and object, "Component X on 'path'
// threw: ...", and play goes on: the rest of the frame, the other components.
// A signal's Dispatch does not catch: a listener's exception still leaves it
// at once, and reaches this guard only through the callback that dispatched.

#include <exception>
#include <string>

namespace engine {

class Component;
class SceneObject;

class CallbackGuard {
public:
    // Told each logged message after it is logged (the tests fail on it).
    // A plain function: it may be reset while the program exits.
    using Observer = void (*)(const std::string& message);

    // True when the callback returned, false when it threw.
    template <class Callback> static bool Run(const Component& component, Callback&& callback) {
        try {
            callback();
            return true;
        } catch (...) {
            Report(TypeOf(component), PathOf(component), std::current_exception());
            return false;
        }
    }
    // For what has no component yet: the construction of typeName on the object at path.
    template <class Callback> static bool Run(const std::string& typeName, const std::string& path, Callback&& callback) {
        try {
            callback();
            return true;
        } catch (...) {
            Report(typeName, path, std::current_exception());
            return false;
        }
    }

    static void SetObserver(Observer observer);
    // "Root/Child/Leaf" from the scene's root down.
    static std::string PathOf(const SceneObject& object);

private:
    static std::string TypeOf(const Component& component);
    static std::string PathOf(const Component& component);
    static void Report(const std::string& typeName, const std::string& path, std::exception_ptr thrown);
};

}  // namespace engine
