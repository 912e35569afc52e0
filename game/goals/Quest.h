#pragma once
// An authored quest of the world.

#include "game/goals/AbstractQuest.h"

namespace canopy {

class Quest : public AbstractQuest {
public:
    // Leaves World::Quests.
    void Dispose(World& world) override;
};

}  // namespace canopy
