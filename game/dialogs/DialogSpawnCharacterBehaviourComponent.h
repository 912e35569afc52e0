#pragma once
// Brings a character into the world at the spawn point, where it starts
// idling. A character already in the world is teleported there instead.
//
// Authored fields: "characterType" (guid), "spawnTransform" (path).

#include "engine/scene/Object.h"
#include "game/dialogs/DialogBehaviourComponent.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class CharacterType;

class DialogSpawnCharacterBehaviourComponent : public DialogBehaviourComponent {
public:
    void Trigger() override;

    const CharacterType* characterType = nullptr;
    engine::Handle<engine::SceneObject> spawnTransform;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
