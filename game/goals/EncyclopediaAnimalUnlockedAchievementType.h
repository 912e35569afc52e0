#pragma once
// Counts animals whose every fact was found.

#include "game/goals/AchievementType.h"

namespace canopy {

class AnimalType;

class EncyclopediaAnimalUnlockedAchievementType : public AchievementType {
public:
    void StartListening() const override;

private:
    void OnAnimalCollected(const AnimalType* animal) const;
};

}  // namespace canopy
