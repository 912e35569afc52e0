#pragma once
// The show and hide animation of a world object. Callers that restore a
// scene use the complete operations (isStartup suppresses one-time
// effects); callers that react to a change during play use the play ones.

#include "engine/scene/Component.h"

namespace canopy {

class SpawnAnimationComponent : public engine::Component {
public:
    // The state before a spawn, at once.
    virtual void ResetToStart() = 0;
    virtual void PlaySpawnAnimation() = 0;
    virtual void CompleteSpawnAnimation(bool isStartup) = 0;
    virtual void PlayDespawnAnimation() = 0;
    virtual void CompleteDespawnAnimation() = 0;
};

}  // namespace canopy
