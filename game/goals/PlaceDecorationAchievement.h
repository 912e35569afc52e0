#pragma once
// Counts decorations placed; a record made late starts from the decorations
// standing in the world.

#include "game/goals/AchievementType.h"

namespace canopy {

class Decoration;

class PlaceDecorationAchievement : public AchievementType {
public:
    void StartListening() const override;

private:
    void OnDecorationPlaced(Decoration* decoration) const;
};

}  // namespace canopy
