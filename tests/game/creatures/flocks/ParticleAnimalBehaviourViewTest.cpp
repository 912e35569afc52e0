// An animal group drawn as particles: switching it on and off, its grid
// registration, the grow ramp, the starting headings and the particle bound.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/flocks/BaseBoid.h"
#include "game/creatures/flocks/FlockGridManager.h"
#include "game/creatures/flocks/ParticleAnimalBehaviourView.h"
#include "support/TestRuntime.h"

namespace {

using engine::Vector3;

// Counts its updates and never moves. The positions and headings therefore stay as the group set
// them at the start, and steps tells whether the group is being stepped.
struct StillBoid : canopy::BaseBoid {
    using BaseBoid::BaseBoid;
    void Update(float, canopy::FlockGridManager&) override { ++steps; }
    int steps = 0;
};

class TestGroup : public canopy::ParticleAnimalBehaviourView {
public:
    std::vector<std::unique_ptr<StillBoid>> boids;
    std::vector<Wrapper<StillBoid>> wrappers;
    int drawn = 0;

protected:
    // The base class must wake first, since the boids are built from the bounds it holds.
    void Awake() override {
        ParticleAnimalBehaviourView::Awake();
        CreateBoids(boids, wrappers, [this](int) { return std::make_unique<StillBoid>(bounds); });
    }
    // Runs the base step, then copies boid positions into the particles of the same index. While
    // the system isn't emitting it returns early, so drawn keeps its last value. DrawnCount limits
    // the loop, because there can be fewer particles than boids.
    void UpdateVisuals(float deltaTime, float scale) override {
        ParticleAnimalBehaviourView::UpdateVisuals(deltaTime, scale);
        if (!System()->IsEmitting()) return;
        drawn = static_cast<int>(DrawnCount());
        for (std::size_t i = 0; i < DrawnCount(); ++i) particles[i].position = boids[i]->position;
        WriteParticles();
    }
    void HandleTouchInteraction(const Vector3&) override {}
};

class ParticleAnimalBehaviourViewTest : public ::testing::Test {
protected:
    ParticleAnimalBehaviourViewTest() {
        // The type is registered by hand because it exists only in this test.
        t.runtime->Components().Register<TestGroup>("TestGroup");
        manager = engine::SceneObject::CreateIn(scene, "Flocks")->AddComponent<canopy::FlockGridManager>();
    }
    // The box far from the origin, so headings from the origin would differ.
    TestGroup* Group(std::size_t maxParticles = 256, bool withManager = true) {
        // Destruction takes effect with the next frame, so one is run before the group wakes and
        // looks for a manager. After this the manager pointer must not be used, which rules out
        // Registered as well.
        if (!withManager) engine::SceneObject::Destroy(&manager->GetSceneObject()), t.Frames(1);
        engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "Group");
        // The group must find its box and particle system when it wakes, so the object stays
        // inactive until everything is attached.
        root->SetActive(false);
        engine::SceneObject* boxObject = engine::SceneObject::Create("Box", root);
        boxObject->localPosition = {30, 2, -20};
        boxObject->AddComponent<canopy::BoidBoxCollider>()->Size = {4, 2, 4};
        auto* system = root->AddComponent<engine::ParticleSystem>();
        system->maxParticles = maxParticles;
        auto* group = root->AddComponent<TestGroup>();
        // Half a second, or 30 frames of 1/60, which the ramp tests count on.
        group->activateDuration = 0.5f;
        root->SetActive(true);
        return group;
    }
    bool Registered(const TestGroup* group) const { return manager->HasBoidGrid(group->Grid()); }

    // The scene below is created from t, so t has to be declared before it.
    testing_support::TestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
    canopy::FlockGridManager* manager = nullptr;
};

// Waking builds the boids, at least 12 and fewer than 16, but starts nothing else: no particles,
// no registration and no steps until Activate is called.
TEST_F(ParticleAnimalBehaviourViewTest, StaysOffUntilSwitchedOn) {
    TestGroup* group = Group();
    t.Frames(3);
    EXPECT_FALSE(group->IsActive());
    EXPECT_GE(group->Count(), 12);
    EXPECT_LT(group->Count(), 16);
    EXPECT_EQ(group->System()->ParticleCount(), 0u);
    EXPECT_FALSE(Registered(group));
    EXPECT_EQ(group->boids[0]->steps, 0);
}

TEST_F(ParticleAnimalBehaviourViewTest, SwitchedOnItEmitsGrowsAndStepsItsBoids) {
    TestGroup* group = Group();
    group->Activate();
    EXPECT_TRUE(Registered(group));
    // The particles are there as soon as Activate returns, before a frame has run.
    EXPECT_EQ(group->System()->ParticleCount(), static_cast<std::size_t>(group->Count()));
    // 15 frames are 0.25 s, half of the ramp. The next 15 complete the 0.5 s, where the summed
    // frame times may be off by a rounding error, hence the tolerance. After ten more the scale
    // has settled at exactly 1.
    t.Frames(15, 1.0f / 60.0f);
    EXPECT_LT(group->ScaleMultiplier(), 1.0f);
    t.Frames(15, 1.0f / 60.0f);
    EXPECT_NEAR(group->ScaleMultiplier(), 1.0f, 1e-5f);
    t.Frames(10);
    EXPECT_FLOAT_EQ(group->ScaleMultiplier(), 1.0f);
    EXPECT_GT(group->boids[0]->steps, 30);
    EXPECT_EQ(group->drawn, group->Count());
}

TEST_F(ParticleAnimalBehaviourViewTest, SwitchedOnAgainWhileShrinkingItRegistersWithoutEmitting) {
    TestGroup* group = Group();
    group->Activate();
    t.Frames(40);
    group->Deactivate();
    // The group leaves the manager at once, although its particles are still shrinking.
    EXPECT_FALSE(Registered(group));
    t.Frames(5);
    const int steps = group->boids[0]->steps;
    t.Frames(5);
    EXPECT_EQ(group->boids[0]->steps, steps);  // standing still while it shrinks
    // mark the playing particles: a new emission would replace them
    std::vector<engine::ParticleSystem::Particle> marked = group->System()->Particles();
    for (auto& particle : marked) particle.color = {0.25f, 0.5f, 0.75f, 1.0f};
    group->System()->SetParticles(marked);
    group->Activate();
    // The second call must change nothing: the manager still holds one grid, not two.
    group->Activate();
    EXPECT_TRUE(Registered(group));
    EXPECT_EQ(manager->BoidGrids().size(), 1u);
    // The marked colour is still there, so the shrinking particles were kept and simply grow
    // again.
    EXPECT_EQ(group->System()->Particles().front().color, engine::Vector4(0.25f, 0.5f, 0.75f, 1.0f));
    t.Frames(2);
    EXPECT_GT(group->boids[0]->steps, steps);
}

// The counterpart of the test above. Once the scale reaches 0 the system is stopped and emptied,
// so the next Activate has to emit a full set again.
TEST_F(ParticleAnimalBehaviourViewTest, ShrunkToNothingItStopsAndEmitsAnewNextTime) {
    TestGroup* group = Group();
    group->Activate();
    t.Frames(40);
    group->Deactivate();
    t.Frames(40);
    EXPECT_EQ(group->ScaleMultiplier(), 0.0f);
    EXPECT_FALSE(group->System()->IsEmitting());
    EXPECT_EQ(group->System()->ParticleCount(), 0u);
    group->Activate();
    EXPECT_EQ(group->System()->ParticleCount(), static_cast<std::size_t>(group->Count()));
    EXPECT_TRUE(Registered(group));
}

TEST_F(ParticleAnimalBehaviourViewTest, BoidsStartInTheirBoxHeadingAwayFromItsCentre) {
    TestGroup* group = Group();
    const Vector3 centre(30, 2, -20);
    // The centre is far from the origin. Headings taken from the origin would all point roughly
    // the same way, and boids on the near side of the box would fail the check below.
    for (const auto& boid : group->boids) {
        EXPECT_TRUE(boid->CheckBoundsCollision(boid->position, 0.0f));
        const Vector3 away = boid->position - centre;
        // A boid almost at the centre has no clear outward direction, so it is left out.
        if (glm::length(away) > 0.01f) {
            // A positive dot product means that the heading is less than 90 degrees off the
            // outward direction.
            EXPECT_GT(glm::dot(boid->forward, away), 0.0f);
        }
    }
}

// At least 12 animals share 5 particles. The group must limit what it draws instead of indexing
// past the particles.
TEST_F(ParticleAnimalBehaviourViewTest, FewerParticlesThanAnimalsBoundWhatIsDrawn) {
    TestGroup* group = Group(5);
    group->Activate();
    t.Frames(3);
    EXPECT_EQ(group->drawn, 5);
}

// The group wakes without a manager, gets no grid and creates no boids. Activating and running it
// must still work and draw nothing.
TEST_F(ParticleAnimalBehaviourViewTest, WithoutManagerItHasNoBoids) {
    TestGroup* group = Group(256, false);
    EXPECT_EQ(group->Grid(), nullptr);
    EXPECT_TRUE(group->boids.empty());
    group->Activate();
    t.Frames(3);
    EXPECT_EQ(group->drawn, 0);
}

}  // namespace
