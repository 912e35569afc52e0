#pragma once
// Helpers over scene objects: copying a template under a parent and finding
// or adding components along the object tree.

#include <concepts>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

class SceneObjectHelper {
public:
    // A copy of the template under the parent (null: a root of the template's
    // scene). With keepWorldTransform the copy keeps the template's world
    // position, rotation and scale, else its local ones. Null, with an error,
    // when there is no template or it cannot be copied.
    static engine::SceneObject* InstantiateAsChild(engine::SceneObject* parent,
                                                   const engine::SceneObject* original,
                                                   bool keepWorldTransform);

    // The same, returning the copy's component of class T, else the first one
    // below it (inactive objects included); null when there is none.
    template <class T>
    static T* InstantiateAsChild(engine::SceneObject* parent, const engine::SceneObject* original,
                                 bool keepWorldTransform) {
        return ComponentOfCopy<T>(InstantiateAsChild(parent, original, keepWorldTransform));
    }

    // The same with a component of the template object standing for it.
    template <class T>
        requires std::derived_from<T, engine::Component>
    static T* InstantiateAsChild(engine::SceneObject* parent, const T* original, bool keepWorldTransform) {
        const engine::SceneObject* object = original ? &original->GetSceneObject() : nullptr;
        return ComponentOfCopy<T>(InstantiateAsChild(parent, object, keepWorldTransform));
    }

    // The object's component of class T, added when it has none.
    template <class T> static T* GetOrCreateComponent(engine::SceneObject* object) {
        if (!object) return nullptr;
        if (T* existing = object->GetComponent<T>()) return existing;
        return object->AddComponent<T>();
    }

    // The first component of class T on the object or its ancestors, nearest
    // first; without includeInactive, objects not active in the hierarchy are
    // passed over (their ancestors are still searched).
    template <class T>
    static T* GetComponentInParent(const engine::SceneObject* object, bool includeInactive = false) {
        for (const engine::SceneObject* node = object; node; node = node->Parent()) {
            if (!includeInactive && !node->ActiveInHierarchy()) continue;
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

private:
    template <class T> static T* ComponentOfCopy(engine::SceneObject* copy) {
        // The copy's own components come first, then those below it.
        return copy ? copy->GetComponentInChildren<T>(true) : nullptr;
    }
};

}  // namespace canopy
