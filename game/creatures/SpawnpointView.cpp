/*
 * Reads the marker's character type reference; the component does nothing else with it.
 */
#include "game/creatures/SpawnpointView.h"

#include "game/world/CharacterType.h"

namespace canopy {

void SpawnpointView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    characterType = CharacterType::FromField(fields, "characterType", context);
}

}  // namespace canopy
