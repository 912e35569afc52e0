#pragma once
// Play statistics of the world: time played and obstacles destroyed per kind.

#include "game/economy/StatsTracker.h"

namespace canopy {

class DestructableType;

struct Stats {
    // Obstacles destroyed per destructable type.
    StatsTracker<DestructableType> destructableStatTrackers;
    // Game seconds the world was ticked, offline time included.
    float SecondsPlayedTotal = 0.0f;
    // Seconds the game was open and loaded.
    float SecondsPlayedInGame = 0.0f;
    // Raised only by debug options.
    int SimulatedSessionsPlayed = 0;

    int GetDestroyedAmount(const DestructableType* type) const { return destructableStatTrackers.GetAmount(type); }
    // One more, without a cap.
    void AddDestructableAmount(const DestructableType* type) { destructableStatTrackers.AddAmount(type, -1); }
};

}  // namespace canopy
