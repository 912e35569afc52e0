#include "game/goals/PlantAnyTreeAchievementType.h"

#include "game/core/EventBus.h"

namespace canopy {

void PlantAnyTreeAchievementType::StartListening() const {
    EventBus::TreePlantedSignal.AddListener(this, &PlantAnyTreeAchievementType::OnTreePlanted);
}

void PlantAnyTreeAchievementType::StopListening() const {
    EventBus::TreePlantedSignal.RemoveListener(this, &PlantAnyTreeAchievementType::OnTreePlanted);
}

void PlantAnyTreeAchievementType::OnTreePlanted(TreeEntity*) const { AddProgression(1); }

}  // namespace canopy
