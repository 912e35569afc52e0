#pragma once
// Plays the particle system of its object once when it spawns.

#include "game/views/SpawnOnceComponent.h"

namespace canopy {

class SpawnParticleComponent : public SpawnOnceComponent {
protected:
    void Fire() override;
};

}  // namespace canopy
