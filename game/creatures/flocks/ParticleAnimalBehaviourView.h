#pragma once
// A flock drawn as particles: a group of boids on its own grid, animal i
// being boid i, wrapper i and particle i of one engine particle system.
// Birds, fish and butterflies derive from it. Switching the group on
// subscribes its taps, registers its grid with the FlockGridManager (so its
// boids are stepped) and, when the particles are not already playing,
// emits one particle per animal; switching it off unsubscribes and
// unregisters, and the boids stand still while the group shrinks.
//
// Authored fields (besides the base's): "gridCellSize", "boidCountMin",
// "boidCountMax" (excluded), "touchRadius", "system" (path of the particle
// system; default: the one on this object or below), "debugDrawGizmos".
// The group's boxes are the BoidBoxColliders on its object and below.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "game/creatures/BaseAnimalBehaviourView.h"
#include "game/creatures/flocks/BaseBoid.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/flocks/FlockGrid.h"
#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

class FlockGridManager;

class ParticleAnimalBehaviourView : public BaseAnimalBehaviourView {
public:
    template <class TBoid> struct Wrapper {
        float Rnd = 0.0f;
        TBoid* Boid = nullptr;
        // The eased display pose.
        engine::Vector3 Position{0.0f};
        engine::Quaternion Rotation = engine::IdentityRotation();
    };

    void Activate() override;
    void Deactivate() override;

    int Count() const { return count; }
    // How many animals are drawn: no more than the count, the live particles
    // and the boids made, whichever is smallest.
    std::size_t DrawnCount() const;
    FlockGrid<BaseBoid>* Grid() const { return grid.get(); }
    const std::vector<BoidBoxCollider*>& Bounds() const { return bounds; }
    engine::ParticleSystem* System() const { return system.Get(); }

    float gridCellSize = 5.0f;
    int boidCountMin = 12;
    int boidCountMax = 16;
    float touchRadius = 2.0f;
    bool debugDrawGizmos = false;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    // The creation step; a kind's own calls this first, then CreateBoids.
    void Awake() override;
    void OnDestroy() override;
    // Sizes and lifetimes of the live particles; stops the system at 0. A
    // kind's override calls this first, returns when the system is not
    // playing, and ends with WriteParticles.
    void UpdateVisuals(float deltaTime, float scale) override;
    virtual void HandleTouchInteraction(const engine::Vector3& point) = 0;

    // Makes boid i with make(i) for every animal, places it within the
    // boxes and fills its wrapper; nothing without a manager.
    template <class TBoid, class TWrapper, class Make>
    void CreateBoids(std::vector<std::unique_ptr<TBoid>>& boids, std::vector<TWrapper>& wrappers, Make make) {
        wrappers.assign(static_cast<std::size_t>(count), TWrapper{});
        if (!grid) return;
        boids.clear();
        for (int i = 0; i < count; ++i) {
            boids.push_back(make(i));
            TBoid& boid = *boids.back();
            PlaceWithinRndBounds(boid);
            TWrapper& wrapper = wrappers[static_cast<std::size_t>(i)];
            wrapper.Rnd = Random().Value();
            wrapper.Boid = &boid;
            wrapper.Position = boid.position;
            wrapper.Rotation = FlockMath::LookRotation(boid.forward, engine::Vector3(0, 1, 0))
                                   .value_or(engine::IdentityRotation());
        }
        boidsMade = boids.size();
    }
    // A random point of the ellipsoid in a random box, heading away from its centre.
    void PlaceWithinRndBounds(BaseBoid& boid);
    void WriteParticles();

    engine::Random& Random() const;
    FlockGridManager* Manager() const;

    std::vector<engine::ParticleSystem::Particle> particles;
    std::vector<float> startupSizes;
    std::unique_ptr<FlockGrid<BaseBoid>> grid;
    std::vector<BoidBoxCollider*> bounds;
    int count = 0;

private:
    void Subscribe();
    void Unsubscribe();
    void OnSimpleTap(const engine::Gesture& gesture);
    void Emit();

    engine::Handle<engine::ParticleSystem> system;
    engine::GestureRecognizer::ListenerId tapListener = 0;
    std::size_t boidsMade = 0;
};

}  // namespace canopy
