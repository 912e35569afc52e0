#pragma once
// Play statistics of the world.

namespace canopy {

struct Stats {
    // Game seconds the world was ticked, offline time included.
    float SecondsPlayedTotal = 0.0f;
    // Seconds the game was open and loaded.
    float SecondsPlayedInGame = 0.0f;
};

}  // namespace canopy
