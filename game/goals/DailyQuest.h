#pragma once
// The generated quest of the day.

#include "game/goals/AbstractQuest.h"

namespace canopy {

class DailyQuest : public AbstractQuest {
public:
    void Dispose(World& /*world*/) override {}
};

}  // namespace canopy
