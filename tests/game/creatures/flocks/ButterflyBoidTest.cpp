// Butterflies: which perch a landing picks, holding it while sitting,
// freeing it at take-off, and a landing whose perch was taken away.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/creatures/flocks/ButterflyBoid.h"
#include "tests/game/creatures/flocks/FlockKindScene.h"

namespace {

using canopy::ButterflyBoid;
using engine::Vector3;
using State = ButterflyBoid::State;

constexpr float DT = 1.0f / 30.0f;

class ButterflyBoidTest : public ::testing::Test {
protected:
    // Each call destroys the butterfly of the call before, so a reference from an earlier call
    // must not be used any more.
    ButterflyBoid& Butterfly(Vector3 at = {0.0f, 1.0f, 0.0f}) {
        butterfly = std::make_unique<ButterflyBoid>(settings, world.manager, world.bounds, world.random);
        butterfly->position = at;
        return *butterfly;
    }

    testing_support::FlockKindScene world{{6.0f, 6.0f, 6.0f}};
    canopy::ButterflyBoidSettings settings;
    std::unique_ptr<ButterflyBoid> butterfly;
};

TEST_F(ButterflyBoidTest, LandsOnAFreePerchInsideItsBoxesTheLeastUsedFirst) {
    struct Perch {
        Vector3 at;
        bool occupied;
        int used;
    };
    struct Case {
        std::vector<Perch> perches;
        // An index into perches, or empty when no perch may be chosen.
        std::optional<std::size_t> chosen;
    };
    // All in the cells next to the butterfly's, so only the rules tell them apart.
    const Perch outside{{4.0f, 1.0f, 1.0f}, false, 0};
    const Perch taken{{1.0f, 1.0f, 1.0f}, true, 0};
    const Perch usedTwice{{2.0f, 1.0f, 1.0f}, false, 2};
    const Perch fresh{{1.0f, 1.0f, 2.0f}, false, 0};
    // In the first case the perch with no uses beats the one with two. In the second the used one
    // still wins, although the other two have a count of 0: uses are compared only among free
    // perches inside the boxes.
    const Case cases[] = {
        {{outside, taken, usedTwice, fresh}, 3},
        {{outside, taken, usedTwice}, 2},
        {{outside, taken}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::vector<canopy::BoidLandingPoint*> made;
        for (const Perch& p : c.perches) {
            made.push_back(world.AddPerch(p.at));
            // The marks must be in place before SetState, which chooses the perch within the call.
            made.back()->Occupied = p.occupied;
            made.back()->UsedCount = p.used;
        }
        ButterflyBoid& b = Butterfly({0.5f, 1.0f, 0.5f});
        b.SetState(State::Landing, world.manager);
        if (c.chosen) {
            EXPECT_EQ(b.CurrentState(), State::Landing);
            ASSERT_EQ(b.LandPoint(), made[*c.chosen]);
            EXPECT_TRUE(made[*c.chosen]->Occupied);
            // The perch is taken and counted when it is chosen, not on arrival, so no other
            // butterfly can head for it meanwhile.
            EXPECT_EQ(made[*c.chosen]->UsedCount, c.perches[*c.chosen].used + 1);
        } else {
            EXPECT_EQ(b.CurrentState(), State::Flying) << "nothing to land on: it flies on";
            EXPECT_EQ(b.LandPoint(), nullptr);
        }
        // Switched off so that the next case can choose only among its own perches.
        for (canopy::BoidLandingPoint* perch : made) perch->GetSceneObject().SetActive(false);
    }
}

TEST_F(ButterflyBoidTest, HoldsItsPerchWhileLandedAndFreesItAtTakeOff) {
    // Only 0.1 away, so a single update is enough to arrive.
    canopy::BoidLandingPoint* perch = world.AddPerch({0.0f, 1.0f, 0.1f});
    ButterflyBoid& b = Butterfly();
    b.SetState(State::Landing, world.manager);
    b.Update(DT, *world.manager);
    ASSERT_EQ(b.CurrentState(), State::Landed);
    EXPECT_TRUE(perch->Occupied);
    int frames = 0;
    // The limit of 300 frames, 10 seconds, stops the loop if the butterfly never leaves.
    while (b.CurrentState() == State::Landed && frames++ < 300) {
        b.Update(DT, *world.manager);
        // Also checked after the update that ends the sitting, so even in that frame the butterfly
        // has not begun to move.
        EXPECT_EQ(b.velocity, 0.0f);
    }
    EXPECT_EQ(b.CurrentState(), State::TakeOff);
    EXPECT_FALSE(perch->Occupied);
    EXPECT_EQ(perch->UsedCount, 1);
}

TEST_F(ButterflyBoidTest, ALandingWhosePerchWasTakenAwayFliesOn) {
    world.AddPerch({0.0f, 1.0f, 2.0f});
    ButterflyBoid& b = Butterfly();
    b.SetState(State::Landing, world.manager);
    ASSERT_NE(b.LandPoint(), nullptr);
    b.Update(DT, *world.manager);
    // Drops the perch while the state is still Landing; the next update has to notice that there
    // is nothing left to approach.
    b.Release();  // the group went off mid-approach
    b.Update(DT, *world.manager);
    EXPECT_EQ(b.CurrentState(), State::Flying) << "it is not stuck approaching nothing";
}

TEST_F(ButterflyBoidTest, AnApproachThatTakesTooLongGivesThePerchUp) {
    settings.LandTimeout = 0.5f;
    // Equal limits fix the speed at 0.1, so in 0.6 seconds it covers a small part of the nearly 3
    // units to the perch.
    settings.RndVelocityMin = settings.RndVelocityMax = 0.1f;
    canopy::BoidLandingPoint* perch = world.AddPerch({2.0f, 1.0f, 2.0f});
    ButterflyBoid& b = Butterfly();
    b.SetState(State::Landing, world.manager);
    ASSERT_EQ(b.LandPoint(), perch);
    // 12 frames are 0.4 seconds, under the limit of 0.5; 6 more make 0.6, over it.
    for (int i = 0; i < 12; ++i) b.Update(DT, *world.manager);
    EXPECT_EQ(b.CurrentState(), State::Landing);
    for (int i = 0; i < 6; ++i) b.Update(DT, *world.manager);
    EXPECT_EQ(b.CurrentState(), State::Flying);
    EXPECT_FALSE(perch->Occupied);
    EXPECT_EQ(b.LandPoint(), nullptr);
}

TEST_F(ButterflyBoidTest, AZeroOrNegativeFrameTimeSkipsTheStep) {
    for (const float dt : {0.0f, -1.0f}) {
        ButterflyBoid& b = Butterfly();
        // With some speed, a step that was not skipped would show as a change of position.
        b.velocity = 1.0f;
        b.Update(dt, *world.manager);
        EXPECT_EQ(b.position, Vector3(0.0f, 1.0f, 0.0f));
        EXPECT_EQ(b.CurrentState(), State::Flying);
    }
}

}  // namespace
