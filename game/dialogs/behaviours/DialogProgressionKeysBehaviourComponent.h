#pragma once
// Sets and removes a list of story flags, in order.
//
// Authored field: "keyActions" (records of "Key", a key guid, and "Action",
// true to set it, false to remove it).

#include <vector>

#include "game/dialogs/DialogBehaviourComponent.h"
#include "game/dialogs/behaviours/KeyAction.h"

namespace canopy {

class DialogProgressionKeysBehaviourComponent : public DialogBehaviourComponent {
public:
    std::vector<KeyAction> keyActions;

    void Trigger() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
