#pragma once
// Base of everything the scene owns (scene objects and components), and the
// handle through which other code refers to them.
//
// Scene objects live as long as their scene or parent decides; code that keeps
// a reference across frames keeps a Handle, which reads as null once the
// object has been destroyed. Destroy() is deferred: the object stays usable and
// findable until the end of the frame in which it was destroyed.

#include <memory>

namespace engine {

struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object() : life(std::make_shared<ObjectLife>()) {}
    virtual ~Object() { life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from Destroy() until the object is gone at the end of the frame.
    bool IsDestroyPending() const { return destroyPending; }
    bool IsAlive() const { return life->alive; }

    const std::shared_ptr<ObjectLife>& Life() const { return life; }

protected:
    void MarkDestroyPending() { destroyPending = true; }
    void MarkDead() { life->alive = false; }

private:
    std::shared_ptr<ObjectLife> life;
    bool destroyPending = false;

    friend class SceneObject;
    friend class SceneManager;
    friend class Runtime;
    friend class Component;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : target(object), life(object ? object->Life() : nullptr) {}

    T* Get() const { return life && life->alive ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* target = nullptr;
    std::shared_ptr<ObjectLife> life;
};

}  // namespace engine
