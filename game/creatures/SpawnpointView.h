#pragma once
// A scene marker naming a character type; it has no behaviour of its own.
//
// Authored field: "characterType" (guid).

#include "engine/scene/Component.h"

namespace canopy {

class CharacterType;

class SpawnpointView : public engine::Component {
public:
    const canopy::CharacterType* CharacterType() const { return characterType; }
    const canopy::CharacterType* characterType = nullptr;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
