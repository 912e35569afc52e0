/*
 * Reads a dialog line from scene fields and finds its behaviours through the object tree whenever
 * they are asked for.
 */
#include "game/dialogs/DialogEntryComponent.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/dialogs/DialogBehaviourComponent.h"
#include "game/world/CharacterType.h"

namespace canopy {

void DialogEntryComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "Text", text);
    context.Read(fields, "IsLeft", isLeft);
    std::string guid;
    // Without a guid the character keeps its value, null by default, and no error is raised here;
    // a guid that matches no character type is reported.
    if (!context.ReadGuid(fields, "Character", guid)) return;
    character = engine::Runtime::Current().Assets().FindByGuid<CharacterType>(guid);
    if (!character) context.Error("Character", "no character type with guid '" + guid + "'");
}

std::vector<DialogBehaviourComponent*> DialogEntryComponent::Behaviours() const {
    std::vector<DialogBehaviourComponent*> behaviours;
    // Gathered afresh on each call, so behaviours added or removed since the last one are taken
    // into account.
    GetSceneObject().GetComponentsInChildren(behaviours);
    return behaviours;
}

void DialogEntryComponent::TriggerBehaviours() {
    for (DialogBehaviourComponent* behaviour : Behaviours()) behaviour->Trigger();
}

}  // namespace canopy
