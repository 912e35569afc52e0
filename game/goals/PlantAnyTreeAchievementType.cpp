/*
 * Counts one step per tree planting signal; the tree itself is not looked at.
 */
#include "game/goals/PlantAnyTreeAchievementType.h"

#include "game/core/EventBus.h"

namespace canopy {

void PlantAnyTreeAchievementType::StartListening() const {
    listening = EventBus::TreePlantedSignal.Connect(this, &PlantAnyTreeAchievementType::OnTreePlanted);
}

void PlantAnyTreeAchievementType::OnTreePlanted(TreeEntity*) const { AddProgression(1); }

}  // namespace canopy
