/*
 * Holds the children as handles and rebuilds their sibling order in every Update, so a changed
 * Priority takes effect at the next pass without any notification.
 */
#include "game/core/SceneObjectOrderer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/core/OrderedSceneObject.h"

namespace canopy {

void SceneObjectOrderer::Add(OrderedSceneObject& child) {
    const auto found = std::find_if(children.begin(), children.end(),
                                    [&](const auto& handle) { return handle.Get() == &child; });
    if (found == children.end()) children.emplace_back(&child);
}

void SceneObjectOrderer::Remove(const OrderedSceneObject& child) {
    std::erase_if(children, [&](const auto& handle) { return handle.Get() == &child; });
}

void SceneObjectOrderer::Order() {
    // Empty handles have to go before the sort, because its comparison dereferences both sides.
    std::erase_if(children, [](const auto& handle) { return !handle; });
    std::stable_sort(children.begin(), children.end(),
                     [](const auto& a, const auto& b) { return a->Priority > b->Priority; });
    const engine::SceneObject& self = GetSceneObject();
    int index = 0;
    for (const auto& child : children) {
        engine::SceneObject& object = child->GetSceneObject();
        // A child moved elsewhere while enabled is not ours to place.
        if (object.Parent() != &self) continue;
        // The index advances only for children still parented here: priorities 9, 5, 1 with the 5
        // moved elsewhere get 0, none, 1.
        object.SetSiblingIndex(index++);
    }
}

void SceneObjectOrderer::Update() { Order(); }

}  // namespace canopy
