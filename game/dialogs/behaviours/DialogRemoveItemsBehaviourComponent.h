#pragma once
// Takes items out of the inventory as part of the story (a seed handed to
// a helper, a tool given back).
//
// Authored field: "itemsToRemove" (records of "itemType" and "amount").

#include <vector>

#include "game/dialogs/DialogBehaviourComponent.h"
#include "game/economy/ItemReward.h"

namespace canopy {

class DialogRemoveItemsBehaviourComponent : public DialogBehaviourComponent {
public:
    std::vector<ItemReward> itemsToRemove;

    void Trigger() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
