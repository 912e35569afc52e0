// The realistic flock scene: hornbill flocks, arowana schools and Atlas moth
// groups as the four areas could hold them at most, 1,500 animals in all,
// with perches among them. Printed per frame: the simulation (the grid
// manager re-binning and stepping every boid; budget 1.5 ms) and the visuals
// (every group easing, posing and writing its particles; budget 1 ms).

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/BirdAnimalBehaviourView.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/flocks/BoidLandingPoint.h"
#include "game/creatures/flocks/ButterflyAnimalBehaviourView.h"
#include "game/creatures/flocks/FishAnimalBehaviourView.h"
#include "game/creatures/flocks/FlockGridManager.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
constexpr float FRAME = 1.0f / 60.0f;

// The groups' drawing step, reachable from the bench.
template <class View> class Drawn : public View {
public:
    // The this-> is needed because View is a template parameter; a plain call would not be looked
    // up in the dependent base.
    void Draw(float deltaTime) { this->UpdateVisuals(deltaTime, 1.0f); }
};

struct Kind {
    int groups;
    int perGroup;
    Vector3 boxSize;
    // Local y of the bounds under a group object that itself stands at y = 0, so height alone sets
    // the three kinds apart vertically.
    float height;
};

// The constructor does the whole set-up: perches, groups, then warm-up frames. Afterwards Simulate
// and Draw each run one part of a frame on its own. Views keep the addresses of the settings
// members and draws holds raw view pointers, so a scene must stay where it was built.
class FlockScene {
public:
    static constexpr Kind BIRDS{40, 15, {10.0f, 3.0f, 10.0f}, 4.5f};
    static constexpr Kind FISH{30, 15, {8.0f, 0.25f, 3.0f}, -0.12f};
    static constexpr Kind MOTHS{45, 10, {3.0f, 1.4f, 2.6f}, 0.8f};

    FlockScene() {
        runtime.Scenes().CreateScene("Bench");
        manager = SceneObject::Create("Flocks")->AddComponent<canopy::FlockGridManager>();
        // Has to come before AddGroups, which activates each view: birds and fish would otherwise
        // start without the states set here.
        MakeSettings();
        for (int i = 0; i < 400; ++i) {
            SceneObject* perch = SceneObject::Create("Perch");
            // The perches form 40 columns by 10 rows, 2 apart, and every third one is raised. For
            // i = 42 that gives x = 4, z = 2 at height 2.2; i = 41 gives x = 2, z = 2 at 0.3,
            // marked as ground level.
            perch->SetWorldPosition(Vector3(static_cast<float>(i % 40) * 2.0f, i % 3 == 0 ? 2.2f : 0.3f,
                                            static_cast<float>(i / 40) * 2.0f));
            perch->AddComponent<canopy::BoidLandingPoint>()->IsAtGroundLevel = i % 3 != 0;
        }
        AddGroups<Drawn<canopy::BirdAnimalBehaviourView>>(BIRDS, [this](auto& view) { view.boidSettings = &birds; });
        AddGroups<Drawn<canopy::FishAnimalBehaviourView>>(FISH, [this](auto& view) { view.boidSettings = &fish; });
        AddGroups<Drawn<canopy::ButterflyAnimalBehaviourView>>(MOTHS,
                                                               [this](auto& view) { view.boidSettings = &moths; });
        // Ten seconds of play, so that landings, perches and scares are under way.
        for (int i = 0; i < 600; ++i) runtime.RunFrame(FRAME);
    }

    // Worked out from the constants, 600 + 450 + 450 = 1,500, not counted from live boids, so it
    // holds only while each view spawns exactly perGroup.
    int Animals() const { return BIRDS.groups * BIRDS.perGroup + FISH.groups * FISH.perGroup + MOTHS.groups * MOTHS.perGroup; }
    void Simulate() { manager->Step(FRAME); }
    void Draw() {
        for (const auto& draw : draws) draw(FRAME);
    }

private:
    void MakeSettings() {
        using Bird = canopy::BirdBoidSettings::StateType;
        const auto state = [](Bird type, std::vector<Bird> next) {
            canopy::BirdBoidSettings::State s;
            s.Type = type;
            s.DurationMin = 2.0f;
            s.DurationMax = 6.0f;
            s.NextTypes = std::move(next);
            return s;
        };
        birds.MaxVelocity = 3.5f;
        birds.BaseVelocity = 2.0f;
        // Every type named as a next type needs its own entry, as here. Land leads only to the two
        // ground states, and those return to the air through TakeOff. AvoidWall stands in no list,
        // so no listed transition leads to it.
        birds.States = {state(Bird::Cruising, {Bird::Cruising, Bird::CirclePoint, Bird::Land}),
                        state(Bird::CirclePoint, {Bird::Cruising, Bird::Land}),
                        state(Bird::AvoidWall, {Bird::Cruising}),
                        state(Bird::Land, {Bird::IdleOnGround, Bird::GroundHop}),
                        state(Bird::IdleOnGround, {Bird::GroundHop, Bird::TakeOff}),
                        state(Bird::GroundHop, {Bird::IdleOnGround, Bird::TakeOff}),
                        state(Bird::TakeOff, {Bird::Cruising})};
        using Fish = canopy::FishBoidSettings::StateType;
        for (const Fish type : {Fish::Cruising, Fish::AvoidWall, Fish::Scared}) {
            fish.States.emplace_back();
            fish.States.back().Type = type;
        }
    }

    template <class View, class Configure> void AddGroups(const Kind& kind, Configure configure) {
        for (int g = 0; g < kind.groups; ++g) {
            SceneObject* object = SceneObject::Create("Group");
            // The object stays inactive while its components are added and filled in, so the view
            // first becomes active with its counts and settings in place.
            object->SetActive(false);
            // Eight groups to a row: g = 11 stands at x = 30, z = 8. Each kind starts again from g
            // = 0, so groups of different kinds share these spots.
            object->SetWorldPosition(Vector3(static_cast<float>(g % 8) * 10.0f, 0.0f, static_cast<float>(g / 8) * 8.0f));
            SceneObject* bounds = SceneObject::Create("Bounds", object);
            bounds->localPosition = Vector3(0.0f, kind.height, 0.0f);
            auto* box = bounds->AddComponent<canopy::BoidBoxCollider>();
            box->Size = kind.boxSize;
            box->isManaged = false;
            auto* particles = object->AddComponent<engine::ParticleSystem>();
            particles->renderShape = engine::ParticleSystem::RenderShape::Sphere;
            particles->maxParticles = static_cast<std::size_t>(kind.perGroup);
            auto* view = object->AddComponent<View>();
            // Animals() and maxParticles both count perGroup, so this range must go on yielding
            // that number if it is changed.
            view->boidCountMin = kind.perGroup;
            view->boidCountMax = kind.perGroup + 1;
            configure(*view);
            object->SetActive(true);
            view->Activate();
            draws.push_back([view](float dt) { view->Draw(dt); });
        }
    }

    engine::Runtime runtime;
    canopy::FlockGridManager* manager = nullptr;
    canopy::BirdBoidSettings birds;
    canopy::FishBoidSettings fish;
    canopy::ButterflyBoidSettings moths;
    std::vector<std::function<void(float)>> draws;
};

template <class Step>
void TimeFrames(benchmark::State& state, FlockScene& scene, Step step, const char* what, double budgetMs) {
    // Timed around the whole loop and divided by the iterations, so the figure is a mean: 2,000
    // steps in 2,400 ms give 1.2 ms per frame.
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) step();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double msPerFrame = elapsed.count() / static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = msPerFrame;
    char label[128];
    std::snprintf(label, sizeof label, "%d animals: %s %.3f ms per frame (budget %.1f)", scene.Animals(), what,
                  msPerFrame, budgetMs);
    state.SetLabel(label);
}

void BM_RealisticFlockSceneSimulation(benchmark::State& state) {
    FlockScene scene;
    TimeFrames(state, scene, [&] { scene.Simulate(); }, "simulation", 1.5);
}
// Each repetition builds and warms up a fresh scene outside the timed loop; only the aggregates of
// the three are reported.
BENCHMARK(BM_RealisticFlockSceneSimulation)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_RealisticFlockSceneVisuals(benchmark::State& state) {
    FlockScene scene;
    // The manager does not step between these draws, so no simulation time enters the figure.
    TimeFrames(state, scene, [&] { scene.Draw(); }, "visuals", 1.0);
}
BENCHMARK(BM_RealisticFlockSceneVisuals)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
