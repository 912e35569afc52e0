#pragma once
// A group of butterflies drawn as particles: each eases after its boid,
// flutters nose-up while it flies and levels out with folded wings on a
// perch. Taps do not disturb them; switching the group off frees every
// perch they hold.
//
// Authored fields (besides the particle group's): "boidSettings" (guid of a
// ButterflyBoidSettings), "positionEaseSpeed", "wingsCloseEaseSpeed",
// "pitchEaseSpeed", "randomizeColors", "color" and "colorAlt".

#include <memory>
#include <vector>

#include "game/creatures/flocks/ButterflyBoid.h"
#include "game/creatures/flocks/FlockTint.h"
#include "game/creatures/flocks/ParticleAnimalBehaviourView.h"

namespace canopy {

class ButterflyAnimalBehaviourView : public ParticleAnimalBehaviourView {
public:
    struct Wrapper : ParticleAnimalBehaviourView::Wrapper<ButterflyBoid> {
        float WingsClosed = 0.0f;
        float Pitch = 0.0f;  // degrees
    };

    const ButterflyBoidSettings* boidSettings = nullptr;
    float positionEaseSpeed = 2.0f;
    float wingsCloseEaseSpeed = 5.0f;
    float pitchEaseSpeed = 5.0f;
    bool randomizeColors = true;
    FlockTint tint;

    void Deactivate() override;
    const std::vector<std::unique_ptr<ButterflyBoid>>& Butterflies() const { return boids; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void UpdateVisuals(float deltaTime, float scale) override;
    void HandleTouchInteraction(const engine::Vector3&) override {}

private:
    std::vector<std::unique_ptr<ButterflyBoid>> boids;
    std::vector<Wrapper> wrappers;
};

}  // namespace canopy
