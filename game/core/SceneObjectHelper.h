#pragma once
// Helpers over scene objects: copying a template under a parent, finding
// or adding components along the object tree, and walking, searching and
// clearing object trees.

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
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

    // The components of class T on the object and everything below it,
    // inactive ones included, whose object is named exactly name; depth first.
    template <class T>
    static std::vector<T*> FindChildComponentsByName(const engine::SceneObject& object, std::string_view name) {
        std::vector<T*> all;
        object.GetComponentsInChildren(all, true);
        std::erase_if(all, [name](const T* component) { return component->GetSceneObject().Name() != name; });
        return all;
    }

    // The first of those, or null.
    template <class T>
    static T* FindChildComponentByName(const engine::SceneObject& object, std::string_view name) {
        const std::vector<T*> found = FindChildComponentsByName<T>(object, name);
        return found.empty() ? nullptr : found.front();
    }

    // The components of class T in every loaded scene, inactive ones
    // included, scenes in load order.
    template <class T> static std::vector<T*> FindObjectsOfTypeAll() {
        std::vector<T*> found;
        for (const auto& scene : engine::Runtime::Current().Scenes().Scenes()) scene->FindComponents(found, true);
        return found;
    }

    // For each name in turn: the first direct child that matches it, else the
    // first result of searching each child, in order, for the whole list.
    // Strict compares names exactly; otherwise a child matches when its name
    // contains the asked one, letter case ignored. Null when nothing matches.
    static engine::SceneObject* FindChildByName(const engine::SceneObject& object,
                                                const std::vector<std::string>& names, bool strict);
    static engine::SceneObject* FindChildByName(const engine::SceneObject& object, const std::string& name,
                                                bool strict);

    // The object and everything below it go to the layer (by number, or by
    // its name in LayerNames; an unknown name changes nothing and warns).
    static void SetLayerRecursively(engine::SceneObject& object, int layer);
    static void SetLayerRecursively(engine::SceneObject& object, std::string_view layerName);

    // The object, then everything below it, depth first.
    static std::vector<engine::SceneObject*> GetAllChildSceneObjects(engine::SceneObject& object);
    // Every object of the active scene, each root followed by what is below it.
    static std::vector<engine::SceneObject*> GetAllSceneObjects();
    // Appends the object, then the same for each child in turn.
    static void GetSceneObjectsRecursivly(engine::SceneObject& object, std::vector<engine::SceneObject*>& list);

    // Destroys every child; like any destroy they go at the end of the frame.
    static void DestroyAllChildren(engine::SceneObject& object);

    // Whether child lies anywhere below parent, or is parent itself when
    // checkParent is set.
    static bool ContainsChild(const engine::SceneObject& parent, const engine::SceneObject& child, bool checkParent);

private:
    template <class T> static T* ComponentOfCopy(engine::SceneObject* copy) {
        // The copy's own components come first, then those below it.
        return copy ? copy->GetComponentInChildren<T>(true) : nullptr;
    }
};

}  // namespace canopy
