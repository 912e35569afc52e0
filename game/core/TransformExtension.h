#pragma once
// Lookups over the direct children of an object, one level deep only.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

class TransformExtension {
public:
    // The components of class T on the direct children of the object, in
    // child order (and in component order within a child). Children not
    // active in the hierarchy are skipped unless includeInactive is set.
    template <class T>
    static std::vector<T*> GetComponentsInDirectChildren(const engine::SceneObject& object,
                                                         bool includeInactive = false) {
        std::vector<T*> result;
        for (const auto& child : object.Children()) {
            if (!includeInactive && !child->ActiveInHierarchy()) continue;
            for (T* component : child->GetComponents<T>()) result.push_back(component);
        }
        return result;
    }

    // The same for the direct children of the component's object.
    template <class T>
    static std::vector<T*> GetComponentsInDirectChildren(const engine::Component& component,
                                                         bool includeInactive = false) {
        return GetComponentsInDirectChildren<T>(component.GetSceneObject(), includeInactive);
    }
};

}  // namespace canopy
