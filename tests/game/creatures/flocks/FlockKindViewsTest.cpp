// The flock kinds' groups: a tap scares the fish near it with one splash,
// switching birds or butterflies off frees their perches, and butterflies
// leave their grid alone.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "game/creatures/flocks/BirdAnimalBehaviourView.h"
#include "game/creatures/flocks/ButterflyAnimalBehaviourView.h"
#include "game/creatures/flocks/FishAnimalBehaviourView.h"
#include "game/views/PooledEffect.h"
#include "tests/game/creatures/flocks/FlockKindScene.h"

namespace {

using engine::Vector3;

// Makes the touch handler public, so a test can tap at an exact point without going through input.
class TappedFish : public canopy::FishAnimalBehaviourView {
public:
    using FishAnimalBehaviourView::HandleTouchInteraction;
};

class FlockKindViewsTest : public ::testing::Test {
protected:
    FlockKindViewsTest() {
        // The splash is an ordinary template with a PooledEffect on it, which is the component
        // that Splashes counts.
        world.t.content_.Write("Templates/Effects/Splash.json",
                               {{"name", "Splash"}, {"components", {{{"$type", "PooledEffect"}, {"maxDuration", 1.0}}}}});
        // One row for each of the three fish states, so the school never meets a gap in its table.
        for (const auto type : {canopy::FishBoidSettings::StateType::Cruising,
                                canopy::FishBoidSettings::StateType::AvoidWall,
                                canopy::FishBoidSettings::StateType::Scared}) {
            fish.States.emplace_back();
            fish.States.back().Type = type;
        }
        using Bird = canopy::BirdBoidSettings::StateType;
        // The birds get a single row. Land is the only state the test sets by hand.
        birds.States.emplace_back();
        birds.States.back().Type = Bird::Land;
        birds.States.back().NextTypes = {Bird::IdleOnGround};
    }

    // A group of ten in a 6 x 2 x 6 box above the origin, switched on.
    template <class View> View& Group() {
        engine::SceneObject* object = engine::SceneObject::CreateIn(*world.scene, "Group");
        // Kept inactive while the parts are added, so the test can still assign settings before
        // SwitchOn wakes the group.
        object->SetActive(false);
        engine::SceneObject* bounds = engine::SceneObject::Create("Bounds", object);
        // Half the size as the offset puts the box from 0 to 6 on x and z and from 0 to 2 on y.
        bounds->localPosition = Vector3(3.0f, 1.0f, 3.0f);
        bounds->AddComponent<canopy::BoidBoxCollider>()->Size = Vector3(6.0f, 2.0f, 6.0f);
        object->AddComponent<engine::ParticleSystem>()->maxParticles = 16;
        View* view = object->AddComponent<View>();
        // The upper bound is exclusive, so 10 and 11 give exactly ten animals, and 16 particles
        // are enough for all of them.
        view->boidCountMin = 10;
        view->boidCountMax = 11;
        return *view;
    }
    // The order matters: the object must be active, and so awake, before the group is told to
    // activate. The two frames then let the boids take their first steps.
    template <class View> void SwitchOn(View& view) {
        view.GetSceneObject().SetActive(true);
        view.Activate();
        world.t.Frames(2);
    }
    int Splashes() const { return static_cast<int>(world.t.runtime->FindObjectsOfType<canopy::PooledEffect>().size()); }

    // The settings below are lent to the views by pointer, so a test must set them before it
    // switches a group on.
    testing_support::FlockKindScene world;
    canopy::FishBoidSettings fish;
    canopy::BirdBoidSettings birds;
    canopy::ButterflyBoidSettings butterflies;
};

TEST_F(FlockKindViewsTest, ATapScaresEveryFishWithinReachAndSplashesOnce) {
    TappedFish& school = Group<TappedFish>();
    school.boidSettings = &fish;
    school.fxSplash = "Effects/Splash";
    SwitchOn(school);
    ASSERT_EQ(school.Fish().size(), 10u);
    // A copy, so the point stays put whatever the tap does to the fish it came from. That fish is
    // at distance 0 and guarantees at least one hit.
    const Vector3 point = school.Fish().front()->position;
    // Reach is noted before the tap, because a scared fish may change and the comparison must use
    // the positions the tap saw.
    std::vector<bool> inReach;
    for (const auto& f : school.Fish()) inReach.push_back(glm::distance(f->position, point) <= fish.StateScaredRadius);
    school.HandleTouchInteraction(point);
    for (std::size_t i = 0; i < inReach.size(); ++i)
        EXPECT_EQ(school.Fish()[i]->CurrentState() == canopy::FishBoidSettings::StateType::Scared, inReach[i]) << i;
    EXPECT_EQ(Splashes(), 1);
    // No frame has run since the first tap, so its splash still exists and the count must stay at
    // 1 rather than reach 2.
    school.HandleTouchInteraction(point + Vector3(50.0f, 0.0f, 0.0f));
    EXPECT_EQ(Splashes(), 1) << "a tap that reaches no fish shows nothing";
}

TEST_F(FlockKindViewsTest, SwitchingBirdsOrButterfliesOffFreesTheirPerches) {
    canopy::BoidLandingPoint* birdPerch = world.AddPerch({2.0f, 0.5f, 2.0f});
    auto& flock = Group<canopy::BirdAnimalBehaviourView>();
    flock.boidSettings = &birds;
    SwitchOn(flock);
    // Entering Land claims a perch at once; there is no frame between this call and the check.
    flock.Birds().front()->SetState(canopy::BirdBoidSettings::StateType::Land);
    ASSERT_TRUE(birdPerch->Occupied);

    // Added only after the bird has taken its own perch, so the two groups can't compete for one
    // and each check knows whose perch it looks at.
    canopy::BoidLandingPoint* mothPerch = world.AddPerch({4.0f, 0.5f, 4.0f});
    auto& moths = Group<canopy::ButterflyAnimalBehaviourView>();
    moths.boidSettings = &butterflies;
    SwitchOn(moths);
    EXPECT_FALSE(moths.Grid()->RequiresUpdate) << "butterflies never ask their own grid";
    // Butterflies are given the manager with the call, as they look for their perch through it.
    moths.Butterflies().front()->SetState(canopy::ButterflyBoid::State::Landing, world.manager);
    ASSERT_TRUE(mothPerch->Occupied);

    // No frame follows, so the perches must be given back inside Deactivate itself and not by a
    // later update.
    flock.Deactivate();
    moths.Deactivate();
    EXPECT_FALSE(birdPerch->Occupied);
    EXPECT_FALSE(mothPerch->Occupied);
}

}  // namespace
