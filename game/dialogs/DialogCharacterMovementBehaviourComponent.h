#pragma once
// Moves a character into a dialog: to the target (this object when none is
// set), fading out and in. A character not yet in the world is created
// there first, added to the world and shown.
//
// Authored fields: "characterType" (guid), "targetTransform" (path).

#include "engine/scene/Object.h"
#include "game/dialogs/DialogBehaviourComponent.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class CharacterType;

class DialogCharacterMovementBehaviourComponent : public DialogBehaviourComponent {
public:
    void Trigger() override;

    const CharacterType* characterType = nullptr;
    engine::Handle<engine::SceneObject> targetTransform;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
