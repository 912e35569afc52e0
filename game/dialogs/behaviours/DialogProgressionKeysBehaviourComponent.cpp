/*
 * Reads a list of key steps and plays them against the world's progression, doing nothing without
 * a world.
 */
#include "game/dialogs/behaviours/DialogProgressionKeysBehaviourComponent.h"

#include "game/dialogs/behaviours/BehaviourFields.h"
#include "game/world/World.h"

namespace canopy {

void DialogProgressionKeysBehaviourComponent::ReadFields(const nlohmann::json& fields,
                                                         engine::SceneReadContext& context) {
    context.Records(fields, "keyActions", "a list of {\"Key\", \"Action\"} records", "a {\"Key\", \"Action\"} record",
                    keyActions, [&](const nlohmann::json& record, const std::string&, KeyAction& action) {
                        // A record that leaves out "Action" keeps the default of true and so sets
                        // its key.
                        BehaviourFields::ReadKey(record, "Key", context, action.Key);
                        context.Read(record, "Action", action.Action);
                    });
}

void DialogProgressionKeysBehaviourComponent::Trigger() {
    World* world = World::Instance().get();
    if (!world) return;
    // List order matters when a key appears more than once, because the last step wins: set then
    // remove leaves it removed, remove then set leaves it set.
    for (const KeyAction& action : keyActions) {
        if (action.Action) world->Progression.SetKey(action.Key);
        else world->Progression.RemoveKey(action.Key);
    }
}

}  // namespace canopy
