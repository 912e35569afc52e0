#pragma once
// Base of the spawn kinds that fire once when their object spawns (a sound,
// a particle burst) and not when a scene is restored; a reset or despawn
// arms them again.

#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

class SpawnOnceComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override { isSpawned = false; }
    void PlaySpawnAnimation() override { Spawn(true); }
    void CompleteSpawnAnimation(bool isStartup) override { Spawn(!isStartup); }
    void PlayDespawnAnimation() override { isSpawned = false; }
    void CompleteDespawnAnimation() override { isSpawned = false; }
    bool IsSpawned() const { return isSpawned; }

protected:
    virtual void Fire() = 0;

private:
    void Spawn(bool fire) {
        if (isSpawned) return;
        isSpawned = true;
        if (fire) Fire();
    }

    bool isSpawned = false;
};

}  // namespace canopy
