#pragma once
// Sends a character to a spot while a dialog plays.
//
// Authored fields: "characterType" (guid), "spot" (path of an object with a
// CharacterSpotComponent).

#include "engine/scene/Object.h"
#include "game/dialogs/DialogBehaviourComponent.h"

namespace canopy {

class CharacterSpotComponent;
class CharacterType;

class DialogCharacterTeleportToSpotBehaviour : public DialogBehaviourComponent {
public:
    void Trigger() override;

    const canopy::CharacterType* CharacterType() const { return characterType; }
    CharacterSpotComponent* Spot() const { return spot.Get(); }

    const canopy::CharacterType* characterType = nullptr;
    engine::Handle<CharacterSpotComponent> spot;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
