/*
 * Puts a character at a target's position and rotation when the dialog triggers it. An existing
 * view is moved; otherwise a new character is added to the world and given a view, provided a type
 * is set and a world exists. Without a view in the end, nothing moves.
 */
#include "game/dialogs/DialogCharacterMovementBehaviourComponent.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/creatures/CharacterView.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"

namespace canopy {

void DialogCharacterMovementBehaviourComponent::Trigger() {
    if (!targetTransform) targetTransform = &GetSceneObject();
    const engine::SceneObject& target = *targetTransform.Get();
    const engine::Vector3 position = target.WorldPosition();
    const engine::Quaternion rotation = target.WorldRotation();
    CharacterView* view = CharacterView::FindView(characterType, false);
    if (!view && characterType && World::Exists()) {
        auto character = std::make_shared<Character>(characterType);
        // Placed before joining the world, so that the new view is created from a character
        // already at the target.
        character->WorldPosition = position;
        character->Rotation = rotation;
        World::Instance()->AddCharacter(character);
        view = CharacterView::Create(character);
    }
    if (!view) return;
    view->TeleportForDialog(position, rotation);
    // The character's own data follows its view, so that the two agree on where it stands.
    if (Character* character = view->GetCharacter()) {
        character->WorldPosition = position;
        character->Rotation = rotation;
    }
}

void DialogCharacterMovementBehaviourComponent::ReadFields(const nlohmann::json& fields,
                                                           engine::SceneReadContext& context) {
    characterType = CharacterType::FromField(fields, "characterType", context);
    context.ReferenceObject(fields, "targetTransform", targetTransform);
}

}  // namespace canopy
