/*
 * Reads which character type works at this place and for which stages, and tells whether a stage
 * is listed.
 */
#include "game/creatures/CharacterTargetComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneReadContext.h"
#include "game/world/CharacterType.h"

namespace canopy {

// An empty list matches no stage; CharacterViewJobState can still pick such a target by type
// alone.
bool CharacterTargetComponent::ValidForStageIndex(int stageIndex) const {
    return std::find(stageIndices.begin(), stageIndices.end(), stageIndex) != stageIndices.end();
}

void CharacterTargetComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    characterType = CharacterType::FromField(fields, "characterType", context);
    context.Read(fields, "stageIndices", stageIndices);
}

}  // namespace canopy
