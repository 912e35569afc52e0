#pragma once
// The model's way to the entity views (IEntityLocator), answered from the
// views' own registries.

#include "game/world/IEntityLocator.h"

namespace canopy {

class ViewEntityLocator : public IEntityLocator {
public:
    bool HasView(const Entity* entity) const override;
    engine::SceneObject* JobTarget(const Entity* entity) const override;
    engine::SceneObject* CharacterJobTarget(const Entity* entity) const override;
    bool IsDiscovered(const Entity* entity) const override;
    StaticEntity* StaticEntityOfView(const std::string& viewGuid) const override;
    TreeEntity* TreeOf(const TreeEntityView* view) const override;

    // Makes the views the model's locator.
    static void Install();
};

}  // namespace canopy
