// Birds: arriving at a perch, braking and turning back on the approach,
// holding a perch while sitting there, and landing with no perch in reach.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/creatures/flocks/BirdBoid.h"
#include "game/creatures/flocks/FlockMath.h"
#include "tests/game/creatures/flocks/FlockKindScene.h"

namespace {

using canopy::BirdBoid;
using canopy::BirdBoidSettings;
using engine::Vector3;
using Type = BirdBoidSettings::StateType;

constexpr float DT = 1.0f / 60.0f;
// Inside the perches' cell, so perches a few units behind are found too.
const Vector3 START{5.0f, 5.0f, 5.0f};

// Equal minimum and maximum make the duration exact instead of random. The default of 100 seconds
// outlasts the longest run in these tests, 15 seconds, so a state ends for the reason under test
// and not because its time ran out.
BirdBoidSettings::State StateOf(Type type, std::vector<Type> next, float duration = 100.0f) {
    BirdBoidSettings::State state;
    state.Type = type;
    state.DurationMin = state.DurationMax = duration;
    state.NextTypes = std::move(next);
    return state;
}

class BirdBoidTest : public ::testing::Test {
protected:
    BirdBoidTest() {
        settings.MaxVelocity = 3.5f;
        settings.SprintAcceleration = 3.0f;
        LandInto(Type::IdleOnGround);
    }

    // Replaces the whole state table, with next as the state that follows a landing. The order
    // matters: the test without perches changes the Land entry by its index, 1.
    void LandInto(Type next) {
        settings.States = {StateOf(Type::Cruising, {Type::Cruising}), StateOf(Type::Land, {next}),
                           StateOf(Type::IdleOnGround, {Type::TakeOff}), StateOf(Type::GroundHop, {Type::TakeOff}),
                           StateOf(Type::TakeOff, {Type::Cruising}), StateOf(Type::CirclePoint, {Type::Cruising})};
    }

    // Birds from earlier calls stay alive in the vector and in the shared grid. The heading is +z,
    // so a perch at a greater z than the bird lies ahead and one at a smaller z lies behind.
    BirdBoid& Bird(Vector3 at = START, float speed = 0.0f) {
        birds.push_back(std::make_unique<BirdBoid>(settings, world.manager, &world.grid, world.bounds, world.random));
        BirdBoid& bird = *birds.back();
        bird.position = at;
        bird.SetHeading({0.0f, 0.0f, 1.0f});
        bird.velocity = speed;
        world.grid.Add(&bird);
        return bird;
    }
    void Step(BirdBoid& bird, int frames = 1) {
        for (int i = 0; i < frames; ++i) bird.Update(DT, *world.manager);
    }

    // Declared first, so the manager and grid outlive the birds that were given pointers to them.
    testing_support::FlockKindScene world;
    BirdBoidSettings settings;
    std::vector<std::unique_ptr<BirdBoid>> birds;
};

TEST_F(BirdBoidTest, ArrivesWithinTheStopBiasInThreeDimensionsNotAlongTheHeading) {
    struct Case {
        Vector3 offset;
        bool arrives;
    };
    // The fourth case is the telling one: measured along the heading the perch is only 0.1 away,
    // but the true distance is about 2, so the bird must not count as arrived. The three that
    // arrive are 0.1, 0.15 and 0.2 away.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.1f}, true},   // just ahead
        {{0.15f, 0.0f, 0.0f}, true},  // just beside
        {{0.0f, 0.0f, -0.2f}, true},  // just behind
        {{0.0f, 2.0f, 0.1f}, false},  // on the heading's plane but far above
        {{2.0f, 0.0f, 0.1f}, false},  // far to the side
    };
    for (const Case& c : cases) {
        canopy::BoidLandingPoint* perch = world.AddPerch(START + c.offset);
        BirdBoid& bird = Bird();
        bird.SetState(Type::Land);
        ASSERT_EQ(bird.LandPoint(), perch);
        Step(bird);
        EXPECT_EQ(bird.IsPerched(), c.arrives) << c.offset.x << " " << c.offset.y << " " << c.offset.z;
        EXPECT_EQ(bird.CurrentState(), c.arrives ? Type::IdleOnGround : Type::Land);
        // The scene is shared by all the cases, so each perch is switched off before the next case
        // adds its own; otherwise the next bird could pick the old one.
        perch->GetSceneObject().SetActive(false);
    }
}

TEST_F(BirdBoidTest, BrakesAsWrittenWhenThePerchLiesAhead) {
    struct Case {
        float ahead, speed, expected;
    };
    // need = v² / 2d: 9 / 8 brakes at 1.125; 1 / 24 is below the least braking, so it speeds to the landing speed.
    const Case cases[] = {{4.0f, 3.0f, 3.0f - 1.125f * DT}, {12.0f, 1.0f, 1.0f + 3.0f * DT}};
    for (const Case& c : cases) {
        canopy::BoidLandingPoint* perch = world.AddPerch(START + Vector3(0.0f, 0.0f, c.ahead));
        BirdBoid& bird = Bird(START, c.speed);
        bird.SetState(Type::Land);
        // One step is enough, as the change is a single frame's worth: 3 - 1.125 / 60 = 2.98125
        // for the near perch, and 1 + 3 / 60 = 1.05 for the far one.
        Step(bird);
        EXPECT_NEAR(bird.velocity, c.expected, 1e-5f) << c.ahead;
        perch->GetSceneObject().SetActive(false);
    }
}

TEST_F(BirdBoidTest, AnOvershotBirdTurnsBackAtTheLandingSpeedAndLands) {
    struct Case {
        float maxVelocity, speed, expected;
    };
    // thrust MaxBrakeForce 2 toward the landing speed 1.5, capped at MaxVelocity
    const Case cases[] = {{3.5f, 0.2f, 0.2f + 2.0f * DT}, {3.5f, 3.0f, 3.0f - 2.0f * DT}, {1.0f, 1.2f, 1.2f - 2.0f * DT}};
    for (const Case& c : cases) {
        // Set before the bird is made, so that its whole approach runs under this cap.
        settings.MaxVelocity = c.maxVelocity;
        canopy::BoidLandingPoint* perch = world.AddPerch(START + Vector3(0.0f, 0.0f, -3.0f));
        BirdBoid& bird = Bird(START, c.speed);
        bird.SetState(Type::Land);
        Step(bird);
        EXPECT_NEAR(bird.velocity, c.expected, 1e-5f) << c.speed;
        float fastest = 0.0f;
        // At most 15 seconds of frames, so a bird that circles forever fails the test instead of
        // hanging it.
        for (int frame = 0; frame < 60 * 15 && !bird.IsPerched(); ++frame) {
            Step(bird);
            fastest = std::max(fastest, bird.velocity);
        }
        EXPECT_TRUE(bird.IsPerched()) << "it lands after turning back";
        // The limit is the larger of the starting speed and the landing speed: a slow bird may
        // speed up to land, and a fast one may only slow down.
        EXPECT_LE(fastest, std::max(c.speed, settings.LandVelocity) + 1e-5f) << "it never speeds away";
        perch->GetSceneObject().SetActive(false);
    }
}

TEST_F(BirdBoidTest, AnApproachThatTakesTooLongGivesThePerchUp) {
    settings.LandTimeout = 0.5f;
    // Far enough that the perch can't be reached in time: even at 3.5 units a second, 40 frames
    // cover only about 2.3 of the 14 units.
    canopy::BoidLandingPoint* perch = world.AddPerch(START + Vector3(0.0f, 0.0f, 14.0f));
    BirdBoid& bird = Bird(START, 0.5f);
    bird.SetState(Type::Land);
    // 20 frames are about 0.33 seconds, still within the 0.5 second limit; the next 20 bring the
    // total to about 0.67, past it.
    Step(bird, 20);
    EXPECT_EQ(bird.CurrentState(), Type::Land);
    EXPECT_TRUE(bird.StateBlocking());
    Step(bird, 20);
    EXPECT_EQ(bird.CurrentState(), Type::Cruising);
    // Giving up must free the perch as well as change the state, or no other bird could use it.
    EXPECT_FALSE(perch->Occupied);
    EXPECT_EQ(bird.LandPoint(), nullptr);
}

TEST_F(BirdBoidTest, ALandedBirdHoldsItsPerchWhileItSitsOrHopsThere) {
    struct Case {
        Type next;
        bool holds;
    };
    // The two states spent on the perch keep it; the two that leave the ground give it back in the
    // same step as the landing.
    const Case cases[] = {{Type::IdleOnGround, true},
                          {Type::GroundHop, true},
                          {Type::TakeOff, false},
                          {Type::Cruising, false}};
    for (const Case& c : cases) {
        LandInto(c.next);
        canopy::BoidLandingPoint* perch = world.AddPerch(START + Vector3(0.0f, 0.0f, 0.1f));
        BirdBoid& bird = Bird();
        bird.SetState(Type::Land);
        Step(bird);
        EXPECT_EQ(bird.CurrentState(), c.next);
        EXPECT_EQ(perch->Occupied, c.holds) << static_cast<int>(c.next);
        EXPECT_EQ(bird.LandPoint(), c.holds ? perch : nullptr);
        // The count is 1 in all four cases, so a landing counts once and freeing the perch does
        // not undo it.
        EXPECT_EQ(perch->UsedCount, 1);
        perch->GetSceneObject().SetActive(false);
    }
}

TEST_F(BirdBoidTest, BirdsNeverStackOnOnePerchAndTakeOffFreesIt) {
    canopy::BoidLandingPoint* perch = world.AddPerch(START + Vector3(0.0f, 0.0f, 0.1f));
    BirdBoid& sitter = Bird();
    sitter.SetState(Type::Land);
    Step(sitter);
    ASSERT_EQ(sitter.CurrentState(), Type::IdleOnGround);
    // Going from one ground state to another must not pass through a release, or a second bird
    // could take the perch in between.
    sitter.SetState(Type::GroundHop);
    EXPECT_TRUE(perch->Occupied) << "hopping there keeps it";

    // One unit beside the perch, so the perch is refused for being occupied and not for its
    // distance.
    BirdBoid& second = Bird(START + Vector3(1.0f, 0.0f, 0.0f));
    second.SetState(Type::Land);
    EXPECT_EQ(second.LandPoint(), nullptr);
    EXPECT_EQ(second.CurrentState(), Type::Cruising) << "no free perch: the other bird cruises on";

    sitter.ForceTakeOff();
    EXPECT_EQ(sitter.CurrentState(), Type::TakeOff);
    EXPECT_FALSE(perch->Occupied);
    // The same bird asks again from the same place; only the freed perch has changed, so this time
    // it gets it.
    second.SetState(Type::Land);
    EXPECT_EQ(second.LandPoint(), perch);
}

TEST_F(BirdBoidTest, LandingWithNoPerchRetriesAFewTimesThenCruises) {
    struct Case {
        std::vector<Type> next;
        Type ends;
    };
    // In the first case Land leads back to Land, which would go on without end if the retries had
    // no limit. In the second both followers need ground under the bird, so it cruises instead. In
    // the third the follower is fine in the air and is taken.
    const Case cases[] = {{{Type::Land}, Type::Cruising},
                          {{Type::IdleOnGround, Type::GroundHop}, Type::Cruising},  // not in mid-air
                          {{Type::CirclePoint}, Type::CirclePoint}};
    for (const Case& c : cases) {
        settings.States[1].NextTypes = c.next;
        BirdBoid& bird = Bird();
        bird.SetState(Type::Land);
        // No step is run: the retries and the fallback are settled inside the SetState call.
        EXPECT_EQ(bird.CurrentState(), c.ends);
        EXPECT_EQ(bird.LandPoint(), nullptr);
    }
}

TEST_F(BirdBoidTest, AZeroOrNegativeFrameTimeSkipsTheStep) {
    for (const float dt : {0.0f, -0.5f}) {
        BirdBoid& bird = Bird(START, 1.0f);
        bird.Update(dt, *world.manager);
        EXPECT_EQ(bird.position, START);
        // The state's clock must stand still too; a negative frame time would otherwise wind it
        // back.
        EXPECT_EQ(bird.StateTime(), 0.0f);
        EXPECT_TRUE(std::isfinite(bird.angularVelocity) && std::isfinite(bird.acceleration));
    }
}

}  // namespace
