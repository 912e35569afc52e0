#include "game/goals/Quest.h"

#include <algorithm>

#include "game/world/World.h"

namespace canopy {

void Quest::Dispose(World& world) {
    auto& quests = world.Quests;
    quests.erase(std::remove_if(quests.begin(), quests.end(), [&](const auto& q) { return q.get() == this; }),
                 quests.end());
}

}  // namespace canopy
