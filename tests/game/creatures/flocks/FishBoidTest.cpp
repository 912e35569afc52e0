// Fish: a scare's speed and turn rate over its time, fleeing from straight
// above, a scare of no duration and wall avoidance back to cruising.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/creatures/flocks/FishBoid.h"
#include "tests/game/creatures/flocks/FlockKindScene.h"

namespace {

using canopy::FishBoid;
using canopy::FishBoidSettings;
using engine::Vector3;
using Type = FishBoidSettings::StateType;

// A tenth of a second keeps the sampled times of a scare round.
constexpr float DT = 0.1f;

class FishBoidTest : public ::testing::Test {
protected:
    FishBoidTest() {
        // The ends of the easing: a scare starts at 3 and comes down to the cruising speed of 1, a
        // span of 2.
        settings.MaxVelocity = 3.0f;
        settings.BaseVelocity = 1.0f;
        for (const Type type : {Type::Cruising, Type::AvoidWall, Type::Scared}) {
            settings.States.emplace_back();
            settings.States.back().Type = type;
            SetDurations(type, 1.0f);
        }
    }
    // Sets both limits to the same value, so the state lasts exactly that long.
    void SetDurations(Type type, float seconds) {
        for (FishBoidSettings::State& state : settings.States)
            if (state.Type == type) state.DurationMin = state.DurationMax = seconds;
    }
    FishBoid& Fish(Vector3 at = {0.0f, 0.0f, 0.0f}) {
        fish = std::make_unique<FishBoid>(settings, world.manager, &world.grid, world.bounds, world.random);
        fish->position = at;
        fish->SetHeading({0.0f, 0.0f, 1.0f});
        world.grid.Add(fish.get());
        return *fish;
    }

    testing_support::FlockKindScene world;
    FishBoidSettings settings;
    std::unique_ptr<FishBoid> fish;
};

TEST_F(FishBoidTest, AScareStartsAtFullSpeedAndEasesToCruisingOverItsDuration) {
    FishBoid& f = Fish();
    // The scare is at x = -1 and the fish at the origin, so it flees toward +x.
    f.Scare({-1.0f, 0.0f, 0.0f});
    EXPECT_EQ(f.CurrentState(), Type::Scared);
    EXPECT_NEAR(f.FleeDirection().x, 1.0f, 1e-5f);
    struct Sample {
        int step;
        float speed, steer;
    };
    // The speed is set from the time before the step: t = 0, 0.3, 0.6.
    const Sample samples[] = {{1, 3.0f, 4.0f}, {3, 3.0f - 2.0f * 0.2f, 4.0f - 3.0f * 0.2f},
                              {6, 3.0f - 2.0f * 0.5f, 4.0f - 3.0f * 0.5f}};
    int done = 0;
    for (const Sample& s : samples) {
        // Each sample goes on from the one before, so done counts the updates since the scare. The
        // third update starts at 0.2 seconds, giving a speed of 3 - 0.4 = 2.6 and a steering
        // factor of 4 - 0.6 = 3.4; the sixth starts at 0.5, giving 2 and 2.5.
        for (; done < s.step; ++done) f.Update(DT, *world.manager);
        EXPECT_NEAR(f.velocity, s.speed, 1e-4f) << s.step;
        EXPECT_NEAR(f.steerSpeedMultiplier, s.steer, 1e-4f) << s.step;
    }
    // Eleven updates make 1.1 seconds, just past the scare's 1 second.
    for (; done < 11; ++done) f.Update(DT, *world.manager);
    EXPECT_EQ(f.CurrentState(), Type::Cruising);
}

TEST_F(FishBoidTest, AScareOfNoDurationIsOverAtOnce) {
    // The share of the scare that has passed would be 0 / 0 here, and a NaN from it would spread
    // into speed and position. The fish must get the values of a finished scare instead: base
    // speed and a steering factor of 1.
    SetDurations(Type::Scared, 0.0f);
    FishBoid& f = Fish();
    f.Scare({0.0f, 0.0f, -1.0f});
    f.Update(DT, *world.manager);
    EXPECT_EQ(f.CurrentState(), Type::Cruising);
    EXPECT_NEAR(f.velocity, settings.BaseVelocity, 1e-5f) << "the scare counts as done";
    EXPECT_TRUE(std::isfinite(f.position.x) && std::isfinite(f.position.z));
    EXPECT_NEAR(f.steerSpeedMultiplier, 1.0f, 1e-5f);
}

TEST_F(FishBoidTest, AFishStraightAboveTheTapKeepsItsHeading) {
    FishBoid& f = Fish({0.0f, 1.0f, 0.0f});
    f.Scare({0.0f, 0.0f, 0.0f});
    // The fish flees only sideways. A scare straight below leaves no sideways offset, so the
    // direction is zero and the old heading has to serve.
    EXPECT_EQ(f.FleeDirection(), Vector3(0.0f));
    f.Update(DT, *world.manager);
    EXPECT_NEAR(f.forward.z, 1.0f, 1e-4f);
    // It does not freeze: it swims on along its old heading.
    EXPECT_GT(f.position.z, 0.0f);
}

TEST_F(FishBoidTest, AFishOutsideItsBoxesSwimsBackThenCruises) {
    FishBoid& f = Fish({25.0f, 0.0f, 0.0f});
    f.Update(DT, *world.manager);
    EXPECT_EQ(f.CurrentState(), Type::AvoidWall);
    // Waits for both conditions, for at most 30 seconds, because the state alone does not show
    // that the fish is well inside the box.
    for (int i = 0; i < 300 && !(f.CurrentState() == Type::Cruising && f.position.x < 19.0f); ++i)
        f.Update(DT, *world.manager);
    EXPECT_EQ(f.CurrentState(), Type::Cruising);
    EXPECT_LT(f.position.x, 19.0f) << "it swam back into the box";
}

TEST_F(FishBoidTest, AZeroOrNegativeFrameTimeSkipsTheStep) {
    for (const float dt : {0.0f, -1.0f}) {
        FishBoid& f = Fish();
        f.Scare({-1.0f, 0.0f, 0.0f});
        f.Update(dt, *world.manager);
        EXPECT_EQ(f.position, Vector3(0.0f));
        // Scare has just started the state, so its time must still be 0, even after a negative
        // frame time.
        EXPECT_EQ(f.StateTime(), 0.0f);
    }
}

}  // namespace
