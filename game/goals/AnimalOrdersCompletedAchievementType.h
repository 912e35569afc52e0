#pragma once
// Counts completed animal orders. Every animal order unlocks one fact, so
// the facts found stand for the orders served before the record existed.

#include "game/goals/AchievementType.h"

namespace canopy {

class Order;

class AnimalOrdersCompletedAchievementType : public AchievementType {
public:
    void StartListening() const override;

private:
    void OnOrderCompleted(Order* order) const;
};

}  // namespace canopy
