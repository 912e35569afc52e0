#pragma once
// Counts trees planted, of any kind.

#include "game/goals/AchievementType.h"

namespace canopy {

class TreeEntity;

class PlantAnyTreeAchievementType : public AchievementType {
public:
    void StartListening() const override;

private:
    void OnTreePlanted(TreeEntity* tree) const;
};

}  // namespace canopy
