#pragma once
// Shows an object by playing a clip of a timeline player: a spawn plays it
// from the start, a completed spawn stands it on its last frame, and with
// resetOnDespawn a reset or despawn stands it on its first.
//
// Authored fields: "targetAnimation" (path of a TimelinePlayer), "clip"
// (its clip's name), "resetOnDespawn".

#include <string>

#include "engine/scene/Object.h"
#include "game/views/SpawnAnimationComponent.h"

namespace engine {
class TimelinePlayer;
}

namespace canopy {

class SpawnAnimationAnimationComponent : public SpawnAnimationComponent {
public:
    void ResetToStart() override;
    void PlaySpawnAnimation() override { PlayAt(0.0f, 1.0f); }
    void CompleteSpawnAnimation(bool) override { PlayAt(1.0f, 0.0f); }
    void PlayDespawnAnimation() override { ResetToStart(); }
    void CompleteDespawnAnimation() override { ResetToStart(); }

    std::string clip;
    bool resetOnDespawn = false;
    engine::Handle<engine::TimelinePlayer> targetAnimation;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    // Stands the clip at a fraction of its length, playing on at the speed.
    void PlayAt(float fraction, float speed);
};

}  // namespace canopy
