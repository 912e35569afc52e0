#pragma once
// The simplest list: copies of a hidden template under the template's
// parent, with no data and no matching (the floating labels). Each
// CreateItem makes a new copy, hands it to the setup while it is still
// inactive, then activates it.

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/SceneObjectHelper.h"

namespace canopy {

template <class I> class FastContainer {
public:
    explicit FastContainer(I* itemTemplate) : itemTemplate(itemTemplate) {
        if (itemTemplate) itemTemplate->GetSceneObject().SetActive(false);
    }

    I* CreateItem(const std::function<void(I*)>& setupDelegate) {
        if (!itemTemplate) return nullptr;
        engine::SceneObject& original = itemTemplate->GetSceneObject();
        I* item = SceneObjectHelper::InstantiateAsChild<I>(original.Parent(), &original, false);
        if (!item) return nullptr;
        engine::SceneObject& object = item->GetSceneObject();
        object.SetSiblingIndex(static_cast<int>(object.Parent() ? object.Parent()->ChildCount() : 0));
        if (setupDelegate) setupDelegate(item);
        instantiatedItems.push_back(item);
        object.SetActive(true);
        return item;
    }

    void DestroyItem(I* item) {
        const auto it = std::find(instantiatedItems.begin(), instantiatedItems.end(), item);
        if (it == instantiatedItems.end()) return;
        instantiatedItems.erase(it);
        engine::SceneObject::Destroy(&item->GetSceneObject());
    }

    void Clear() {
        for (I* item : instantiatedItems) engine::SceneObject::Destroy(&item->GetSceneObject());
        instantiatedItems.clear();
    }

    const std::vector<I*>& Items() const { return instantiatedItems; }

private:
    I* itemTemplate = nullptr;
    std::vector<I*> instantiatedItems;
};

}  // namespace canopy
