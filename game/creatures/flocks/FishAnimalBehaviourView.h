#pragma once
// A school of fish drawn as particles: each fish eases after its boid, its
// drawn up following the world's while it swims, and wags harder while it
// speeds up or turns. A tap scares every fish near it and, when it reached
// any, shows one splash.
//
// Authored fields (besides the particle group's): "boidSettings" (guid of a
// FishBoidSettings), "positionEaseSpeed", "tailFlipEaseSpeed", "fxSplash"
// (an effect template path), "fxOffsetY", "color" and "colorAlt".

#include <memory>
#include <string>
#include <vector>

#include "game/creatures/flocks/FishBoid.h"
#include "game/creatures/flocks/FlockTint.h"
#include "game/creatures/flocks/ParticleAnimalBehaviourView.h"

namespace canopy {

class FishAnimalBehaviourView : public ParticleAnimalBehaviourView {
public:
    struct Wrapper : ParticleAnimalBehaviourView::Wrapper<FishBoid> {
        float TailFlip = 0.0f;
    };

    const FishBoidSettings* boidSettings = nullptr;
    float positionEaseSpeed = 2.0f;
    float tailFlipEaseSpeed = 10.0f;
    std::string fxSplash;
    float fxOffsetY = 1.0f;
    FlockTint tint;

    const std::vector<std::unique_ptr<FishBoid>>& Fish() const { return boids; }
    // How many fish the tap scared.
    int Scare(const engine::Vector3& point);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void UpdateVisuals(float deltaTime, float scale) override;
    void HandleTouchInteraction(const engine::Vector3& point) override;

private:
    std::vector<std::unique_ptr<FishBoid>> boids;
    std::vector<Wrapper> wrappers;
};

}  // namespace canopy
