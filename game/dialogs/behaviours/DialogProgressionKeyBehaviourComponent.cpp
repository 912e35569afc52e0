/*
 * Reads two keys and changes the world's progression with them, through a static step that needs
 * no component.
 */
#include "game/dialogs/behaviours/DialogProgressionKeyBehaviourComponent.h"

#include "game/dialogs/behaviours/BehaviourFields.h"
#include "game/world/World.h"

namespace canopy {

void DialogProgressionKeyBehaviourComponent::ReadFields(const nlohmann::json& fields,
                                                        engine::SceneReadContext& context) {
    BehaviourFields::ReadKey(fields, "keyToActivate", context, keyToActivate);
    BehaviourFields::ReadKey(fields, "keyToDeactivate", context, keyToDeactivate);
}

void DialogProgressionKeyBehaviourComponent::Apply(Progression& progression, const ProgressionKey& activate,
                                                   const ProgressionKey& deactivate) {
    // Setting comes before removing, so a key given as both ends up removed.
    progression.SetKey(activate);
    progression.RemoveKey(deactivate);
}

void DialogProgressionKeyBehaviourComponent::Trigger() {
    // With no world the change is dropped; nothing here tries it again later.
    if (World* world = World::Instance().get()) Apply(world->Progression, keyToActivate, keyToDeactivate);
}

}  // namespace canopy
