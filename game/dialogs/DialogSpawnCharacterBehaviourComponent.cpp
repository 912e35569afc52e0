/*
 * Puts a character of the authored type at the spawn point when the dialog triggers it. ReadFields
 * fills the type and the spawn handle; Trigger then needs both, looks for the type among the
 * world's characters, and either moves the view it finds or adds a new character and creates its
 * view.
 */
#include "game/dialogs/DialogSpawnCharacterBehaviourComponent.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/CharacterView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"

namespace canopy {

void DialogSpawnCharacterBehaviourComponent::Trigger() {
    auto character = std::make_shared<Character>(characterType);
    const engine::SceneObject* spawn = spawnTransform.Get();
    if (!spawn) {
        engine::Log::Error("Spawn transform of '" + GetSceneObject().Name() + "' is not assigned.");
        return;
    }
    if (!characterType || !World::Exists()) return;
    character->WorldPosition = spawn->WorldPosition();
    World& world = *World::Instance();
    const auto& present = world.Characters();
    // Types are compared by pointer, so a character counts as present when it shares this
    // CharacterType object.
    const bool inWorld = std::any_of(present.begin(), present.end(),
                                     [this](const auto& other) { return other && other->Type == characterType; });
    if (inWorld) {
        // A character without a view stays where it is, and the return below still prevents a
        // second one of its type.
        if (CharacterView* view = CharacterView::FindView(characterType, true))
            view->TeleportForDialog(spawn->WorldPosition(), spawn->WorldRotation());
        return;
    }
    // Checked before AddCharacter, so a type without a view template leaves the world's list
    // unchanged.
    if (characterType->ViewTemplate.empty()) {
        engine::Log::Error("Can't spawn '" + characterType->Name() + "' character as none is set in its type.");
        return;
    }
    world.AddCharacter(character);
    if (CharacterView* view = CharacterView::Create(character)) {
        view->GetSceneObject().SetWorldPosition(spawn->WorldPosition());
        view->GetSceneObject().SetWorldRotation(spawn->WorldRotation());
    }
}

void DialogSpawnCharacterBehaviourComponent::ReadFields(const nlohmann::json& fields,
                                                        engine::SceneReadContext& context) {
    characterType = CharacterType::FromField(fields, "characterType", context);
    context.ReferenceObject(fields, "spawnTransform", spawnTransform);
}

}  // namespace canopy
