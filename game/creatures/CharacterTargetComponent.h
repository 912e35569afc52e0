#pragma once
// Where a character of one type works on the job entity view it sits under,
// for the stages of a static entity it names (none listed: every stage).
//
// Authored fields: "characterType" (guid), "stageIndices" (list of ints).

#include <vector>

#include "engine/scene/Component.h"

namespace canopy {

class CharacterType;

class CharacterTargetComponent : public engine::Component {
public:
    const canopy::CharacterType* CharacterType() const { return characterType; }
    bool ValidForStageIndex(int stageIndex) const;

    const canopy::CharacterType* characterType = nullptr;
    std::vector<int> stageIndices;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;
};

}  // namespace canopy
