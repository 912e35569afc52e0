#pragma once
// Plays the particle system of its object once when it spawns, like the sound kind.

#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

class SpawnParticleComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override { isSpawned = false; }
    void PlaySpawnAnimation() override { Spawn(true); }
    void CompleteSpawnAnimation(bool isStartup) override { Spawn(!isStartup); }
    void PlayDespawnAnimation() override { isSpawned = false; }
    void CompleteDespawnAnimation() override { isSpawned = false; }
    bool IsSpawned() const { return isSpawned; }

private:
    void Spawn(bool withParticles);
    bool isSpawned = false;
};

}  // namespace canopy
