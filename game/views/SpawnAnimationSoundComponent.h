#pragma once
// Plays its audio event once when its object spawns (not when a scene is
// restored), until a reset or despawn arms it again.
//
// Authored field: "audioEvent" (an event path).

#include <string>

#include "game/views/SpawnAnimationComponent.h"

namespace canopy {

class SpawnAnimationSoundComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override { isSpawned = false; }
    void PlaySpawnAnimation() override { Spawn(true); }
    void CompleteSpawnAnimation(bool isStartup) override { Spawn(!isStartup); }
    void PlayDespawnAnimation() override { isSpawned = false; }
    void CompleteDespawnAnimation() override { isSpawned = false; }
    bool IsSpawned() const { return isSpawned; }

    std::string audioEvent;
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    void Spawn(bool withSound);
    bool isSpawned = false;
};

}  // namespace canopy
