#pragma once
// Counts rain water harvested from trees: a tap on a tree that holds water
// the inventory can take whole.

#include "game/goals/AchievementType.h"

namespace canopy {

class TreeEntityView;

class HarvestWaterFromTreeAchievementType : public AchievementType {
public:
    void StartListening() const override;

private:
    void OnTreeClicked(TreeEntityView* view) const;
};

}  // namespace canopy
