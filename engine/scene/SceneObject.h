#pragma once
// A node of a scene: name, active flag, layer, transform, children and
// components. The scene owns its root objects; every object owns its
// children and components.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Scene;

class SceneObject : public Object {
public:
    // Creates an object under the parent, or as a root of the runtime's
    // active scene when the parent is null.
    static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);
    // Creates a root object in the given scene.
    static SceneObject* CreateIn(Scene& scene, const std::string& name);
    // Destroys at the end of the frame, with all children and components.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);

    ~SceneObject() override;

    // naming and state
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    Scene* GetScene() const { return scene; }

    // hierarchy
    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const { return children[index].get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Moves under a new parent (null: a root of its scene), keeping the world
    // pose when asked, else the local one.
    void SetParent(SceneObject* newParent, bool keepWorldTransform = true);
    bool IsChildOf(const SceneObject& ancestor) const;
    // Tells its enabled components that a child joined or left (the engine
    // calls it as the hierarchy changes).
    void TellChildrenChanged();

    // transform
    Vector3 localPosition{0.0f};
    Quaternion localRotation = IdentityRotation();
    Vector3 localScale{1.0f};

    Vector3 WorldPosition() const;
    void SetWorldPosition(const Vector3& position);
    Quaternion WorldRotation() const;
    void SetWorldRotation(const Quaternion& rotation);
    Vector3 LossyScale() const;
    // Position, rotation and scale against the parent.
    Matrix4 LocalMatrix() const;
    // Kept between calls and rebuilt only when this object's or an
    // ancestor's local pose changed: most of the world stands still.
    Matrix4 LocalToWorld() const { return WorldMatrix(); }
    // Differs from the last call's whenever the world matrix may have moved,
    // so that what is derived from the pose (a camera's view) can be kept.
    std::uint64_t WorldStamp() const;

    // components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);

    // Remembered per type (misses too) until a component is added or removed:
    // the UI and the views ask every frame.
    template <class T> T* GetComponent() const {
        const void* type = &lookupKey<T>;
        for (const Lookup& lookup : lookups)
            if (lookup.type == type) return static_cast<T*>(lookup.found);
        T* found = nullptr;
        for (const auto& c : components)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        lookups.push_back({type, found});
        return found;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) result.push_back(typed);
        return result;
    }
    // This object first, then its descendants depth first.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object first, then its ancestors, nearest first.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // The content this object was built from, when it came from a scene or
    // template file; cloning rebuilds from it.
    const std::shared_ptr<const nlohmann::json>& Source() const { return source; }
    void SetSource(std::shared_ptr<const nlohmann::json> json) { source = std::move(json); }

    // Finds a descendant by a "A/B/C" path of names below this object.
    SceneObject* FindByPath(const std::string& path) const;

    // Runs fn on this object and every descendant, depth first.
    template <class Fn> void Walk(Fn&& fn) {
        fn(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->Walk(fn);
    }

private:
    friend class Scene;
    friend class SceneManager;
    friend class Runtime;

    struct Lookup {
        const void* type;
        void* found;
    };
    // The local pose the world matrix was built from, and the parent's stamp then.
    struct WorldCache {
        Vector3 position{0.0f};
        Quaternion rotation = IdentityRotation();
        Vector3 scale{1.0f};
        std::uint64_t parentStamp = 0;
        std::uint64_t stamp = 0;
        Matrix4 matrix{1.0f};
    };
    template <class T> static constexpr char lookupKey = 0;

    explicit SceneObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    // After the component list changed.
    void ForgetLookups() { lookups.clear(); }
    const Matrix4& WorldMatrix() const;
    bool WorldCacheHolds(std::uint64_t parentStamp) const;
    void PropagateActivation();  // after activeInHierarchy may have changed
    void MarkTreeDestroyPending();
    void SetSceneRecursive(Scene* newScene);

    std::string name;
    int layer = 0;
    bool activeSelf = true;
    bool wasActiveInHierarchy = false;
    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<const nlohmann::json> source;
    mutable std::vector<Lookup> lookups;
    mutable WorldCache world;
};

// ---- template definitions that need both classes ----

template <class T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }

template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner->GetComponentInParent<T>(includeInactive);
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components)
        if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* node = this; node; node = node->parent) {
        if (!includeInactive && !node->ActiveInHierarchy()) continue;
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
