/*
 * Checks two effects that work on particle systems and need no navigation mesh: insects that dart
 * about, and fireflies that swap one system for another. The swarm and the fireflies are built
 * switched off, completed with their systems and components, and then switched on. The systems
 * come from System, which keeps them from emitting or moving particles by themselves, so what the
 * tests see is the components' doing.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/creatures/wandering/FireflyAnimalComponent.h"
#include "game/creatures/wandering/InsectsAnimalComponent.h"
#include "support/TestRuntime.h"

namespace {

using engine::ParticleSystem;
using engine::SceneObject;

class HoveringAndFireflyTest : public ::testing::Test {
protected:
    HoveringAndFireflyTest() { t.runtime->Scenes().CreateScene("Main"); }

    ParticleSystem* System(SceneObject* object) {
        auto* system = object->AddComponent<ParticleSystem>();
        // With no emission and no speed, a particle appears or moves only when the component under
        // test makes it.
        system->emissionRate = 0.0f;
        system->speed = 0.0f;
        return system;
    }

    testing_support::TestRuntime t;
};

TEST_F(HoveringAndFireflyTest, HoveringInsectsDartAboutWhereTheyWereEmitted) {
    SceneObject* swarm = SceneObject::Create("Swarm");
    // Kept off until amount is set, so that the component starts with five insects.
    swarm->SetActive(false);
    System(swarm);
    auto* insects = swarm->AddComponent<canopy::InsectsAnimalComponent>();
    insects->amount = 5;
    swarm->SetActive(true);
    t.Frames(1);
    ASSERT_EQ(insects->Agents().size(), 5u);
    // This is a copy, not a reference: the agents move on, and the starting places are needed for
    // comparison below.
    const auto start = insects->Agents();
    t.Frames(60);
    const auto& particles = swarm->GetComponent<ParticleSystem>()->Particles();
    ASSERT_EQ(particles.size(), 5u) << "they never expire";
    for (std::size_t i = 0; i < start.size(); ++i) {
        const auto& agent = insects->Agents()[i];
        const float moved = glm::distance(agent.Position, start[i].Position);
        EXPECT_GT(moved, 0.0f);
        EXPECT_LE(moved, insects->movementRange + 1e-5f) << "one dart, its height dropped";
        EXPECT_FLOAT_EQ(agent.Position.y, start[i].Position.y) << "level";
        // Agents and particles are paired by index, so both lists must keep the same order.
        EXPECT_EQ(particles[i].position, agent.Position);
        EXPECT_GE(agent.Direction, 90.0f);
    }
    SceneObject::Destroy(swarm);
    t.Frames(2);
    EXPECT_EQ(t.runtime->Tweens().ActiveCount(), 0u);
}

TEST_F(HoveringAndFireflyTest, FirefliesShowTheirDrySystemWithoutRain) {
    SceneObject* fireflies = SceneObject::Create("Fireflies");
    fireflies->SetActive(false);
    ParticleSystem* night = System(SceneObject::Create("Night", fireflies));
    ParticleSystem* day = System(SceneObject::Create("Day", fireflies));
    fireflies->AddComponent<canopy::FireflyAnimalComponent>();
    fireflies->SetActive(true);
    // The systems start the wrong way round, so the first frame has to swap them for the checks to
    // pass.
    night->Play();
    day->Stop();
    t.Frames(1);
    EXPECT_TRUE(day->IsEmitting());
    EXPECT_FALSE(night->IsEmitting());
    // Show plays its first system and stops its second; either may be null.
    canopy::FireflyAnimalComponent::Show(night, day);
    EXPECT_TRUE(night->IsEmitting());
    EXPECT_FALSE(day->IsEmitting());
    canopy::FireflyAnimalComponent::Show(nullptr, night);
    EXPECT_FALSE(night->IsEmitting()) << "a missing system is skipped";
}

}  // namespace
