#pragma once
// A flock of birds drawn as particles: each bird eases after its boid,
// banks into its turns, bobs with its wing beat and pitches up while it
// hops. A tap near sitting or hopping birds makes them take off; switching
// the flock off frees every perch its birds hold.
//
// Authored fields (besides the particle group's): "boidSettings" (guid of a
// BirdBoidSettings), "maxBanking", "angularVelocityToBankFactor",
// "FlapSpeed", "FlapBodyOffset", "positionEaseSpeed", "bankEaseSpeed",
// "wingsExpandEaseSpeed", "wingsFlapEaseSpeed", "rotationalOffset" (Euler
// degrees), "color" and "colorAlt" (the birds' colours).

#include <memory>
#include <vector>

#include "game/creatures/flocks/BirdBoid.h"
#include "game/creatures/flocks/FlockTint.h"
#include "game/creatures/flocks/ParticleAnimalBehaviourView.h"

namespace canopy {

class BirdAnimalBehaviourView : public ParticleAnimalBehaviourView {
public:
    struct Wrapper : ParticleAnimalBehaviourView::Wrapper<BirdBoid> {
        float Banking = 0.0f;  // degrees
        float WingsExpanded = 0.0f;
        float WingsFlapAmplitude = 0.0f;
    };

    const BirdBoidSettings* boidSettings = nullptr;
    float maxBanking = 55.0f;
    float angularVelocityToBankFactor = 2.0f;
    float FlapSpeed = 15.0f;
    float FlapBodyOffset = 0.025f;
    float positionEaseSpeed = 2.0f;
    float bankEaseSpeed = 10.0f;
    float wingsExpandEaseSpeed = 5.0f;
    float wingsFlapEaseSpeed = 5.0f;
    engine::Vector3 rotationalOffset{0.0f};
    FlockTint tint;

    void Deactivate() override;
    const std::vector<std::unique_ptr<BirdBoid>>& Birds() const { return boids; }
    const std::vector<Wrapper>& Wrappers() const { return wrappers; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void Awake() override;
    void UpdateVisuals(float deltaTime, float scale) override;
    void HandleTouchInteraction(const engine::Vector3& point) override;

private:
    void DrawHopping(Wrapper& w, engine::ParticleSystem::Particle& particle) const;
    void DrawFlying(float dt, Wrapper& w, engine::ParticleSystem::Particle& particle) const;

    std::vector<std::unique_ptr<BirdBoid>> boids;
    std::vector<Wrapper> wrappers;
};

}  // namespace canopy
