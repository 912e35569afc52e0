#pragma once
// Hands items to the player: as pickups flying from a point of the world
// into the inventory (each paid with its own source), or, not animated,
// added straight away as a tutorial gift.
//
// Authored fields: "items" (records of "itemType" and "amount"),
// "spawnPosition" (an object path; none: the world origin), "animateItems"
// (true by default).

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/dialogs/DialogBehaviourComponent.h"
#include "game/economy/ItemReward.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class DialogSpawnItemsBehaviourComponent : public DialogBehaviourComponent {
public:
    std::vector<ItemReward> items;
    engine::Handle<engine::SceneObject> spawnPosition;
    bool animateItems = true;

    void Trigger() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    engine::Vector3 SpawnPoint() const;
};

}  // namespace canopy
