#pragma once
// The story flags of DialogProgressionKeyBehaviourComponent, changed only
// when no area has an empty fertile tile left (the player has nowhere to
// plant and needs the next hint).
//
// Authored fields: "keyToActivate", "keyToDeactivate" (key guids).

#include "game/core/ProgressionKey.h"
#include "game/dialogs/DialogBehaviourComponent.h"

namespace canopy {

class World;

class DialogProgressionKeyOnNoPlantableSpotBehaviourComponent : public DialogBehaviourComponent {
public:
    ProgressionKey keyToActivate;
    ProgressionKey keyToDeactivate;

    void Trigger() override;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    static bool HasPlantableSpot(const World& world);
};

}  // namespace canopy
