/*
 * Counts the plantable tiles of the whole world when triggered and changes the two story keys only
 * if that count is zero.
 */
#include "game/dialogs/behaviours/DialogProgressionKeyOnNoPlantableSpotBehaviourComponent.h"

#include "game/dialogs/behaviours/BehaviourFields.h"
#include "game/dialogs/behaviours/DialogProgressionKeyBehaviourComponent.h"
#include "game/world/Forest.h"
#include "game/world/World.h"

namespace canopy {

void DialogProgressionKeyOnNoPlantableSpotBehaviourComponent::ReadFields(const nlohmann::json& fields,
                                                                         engine::SceneReadContext& context) {
    BehaviourFields::ReadKey(fields, "keyToActivate", context, keyToActivate);
    BehaviourFields::ReadKey(fields, "keyToDeactivate", context, keyToDeactivate);
}

bool DialogProgressionKeyOnNoPlantableSpotBehaviourComponent::HasPlantableSpot(const World& world) {
    int fertile = 0;
    // Null forests are skipped and the rest summed: counts of 0 and 2 give 2, so a spot exists and
    // the keys stay as they are. A world with no forests gives 0, which lets the keys change.
    for (const auto& forest : world.Forests())
        if (forest) fertile += forest->CountFertileTiles(true);
    return fertile != 0;
}

void DialogProgressionKeyOnNoPlantableSpotBehaviourComponent::Trigger() {
    World* world = World::Instance().get();
    if (!world || HasPlantableSpot(*world)) return;
    // Shares the set-then-remove order of the plain behaviour, so both kinds treat equal keys
    // alike.
    DialogProgressionKeyBehaviourComponent::Apply(world->Progression, keyToActivate, keyToDeactivate);
}

}  // namespace canopy
