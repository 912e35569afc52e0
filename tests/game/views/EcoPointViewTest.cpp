// The eco point's state rule, its look and green state, and the delays after
// which the area's set dressings hear the state.

#include <gtest/gtest.h>

#include "game/services/DebugOptions.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"
#include "tests/game/views/EcoAreaFixture.h"

namespace {

using canopy::EcoPointView;
using eco_testing::Dressing;
using eco_testing::EcoAreaFixture;
using State = EcoPointView::State;

// The rows show what outranks what. A used point is Done even with 0 of 6 tiles. If a key is
// required, holding it suffices with 0 of 6, and lacking it blocks even with 6 of 6 and the debug
// unlock. Without a key all tiles must be fertile, so 5 of 6 fails unless the unlock is on, and an
// area with 0 of 0 tiles counts as fertile.
TEST(EcoPointStateRuleTest, UsedThenTheKeyThenTheAreasFertilityOrTheDebugUnlock) {
    struct Case {
        bool used, hasKey, holdsKey;
        int fertile, total;
        bool debug;
        State state;
    };
    const Case cases[] = {
        {true, true, false, 0, 6, false, State::Done},         {true, false, false, 0, 6, false, State::Done},
        {false, true, true, 0, 6, false, State::Available},    {false, true, false, 6, 6, true, State::Unavailable},
        {false, false, false, 6, 6, false, State::Available},  {false, false, false, 5, 6, false, State::Unavailable},
        {false, false, false, 5, 6, true, State::Available},   {false, false, false, 0, 0, false, State::Available},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EcoPointView::DeriveState(c.used, c.hasKey, c.holdsKey, c.fertile, c.total, c.debug), c.state)
            << "used " << c.used << " key " << c.hasKey << "/" << c.holdsKey << " tiles " << c.fertile << "/"
            << c.total << " debug " << c.debug;
}

TEST(EcoPointDelayTest, DistanceTimesThePerUnitDelayPlusHalfTheOffset) {
    // A view with no authored values, so the expected seconds rest on the default delay per unit.
    EcoPointView defaults;
    struct Case {
        float distance;
        bool hasDelay, instant;
        float offset, seconds;
    };
    const Case cases[] = {{40.0f, true, false, 0.0f, 2.0f},   {40.0f, true, false, 0.05f, 2.025f},
                          {40.0f, true, false, -0.05f, 1.975f}, {40.0f, false, false, 0.05f, 0.0f},
                          {40.0f, true, true, 0.05f, 0.0f},     {0.0f, true, false, 0.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(defaults.SetDressingDelay(c.distance, c.hasDelay, c.instant, c.offset), c.seconds)
            << c.distance << " delay " << c.hasDelay << " instant " << c.instant << " offset " << c.offset;
}

TEST(EcoPointViewTest, TheAreaBecomingFertileMakesItAvailableAndAnUnchangedUpdateSignalsNothing) {
    EcoAreaFixture t;
    ASSERT_TRUE(t.StartWith({}));
    EXPECT_EQ(t.view->CurrentState(), State::Unavailable);
    EXPECT_TRUE(t.Object("Area1/EcoPoint/Passive")->ActiveSelf());
    EXPECT_FALSE(t.view->IsInteractable()) << "no taps while unavailable, even out of fog";
    int changes = 0;
    // Connected after the start, so changes during start-up are not counted.
    auto counting = t.view->StateChangeSignal.Connect([&] { ++changes; });

    t.forest()->UpdateFertility();
    EXPECT_EQ(changes, 0) << "nothing changed";

    t.MakeAllFertile();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(t.view->CurrentState(), State::Available);
    EXPECT_TRUE(t.Object("Area1/EcoPoint/Active")->ActiveSelf());
    EXPECT_FALSE(t.Object("Area1/EcoPoint/Passive")->ActiveSelf());
    t.forest()->UpdateFertility();
    EXPECT_EQ(changes, 1);

    // The tiles dry out and the unlock comes on before the one update, so the state is worked out
    // as Available again and no change is signalled. The count therefore ends at 2, not 4.
    for (canopy::Tile* tile : t.forest()->Graph->Tiles()) tile->IsFertile = false;
    canopy::DebugOptions::SetUnlockEcoPoints(true);
    t.forest()->UpdateFertility();
    EXPECT_EQ(t.view->CurrentState(), State::Available) << "the debug unlock";
    // The option is static and would carry over into later tests in the same process, so it has to
    // be switched off again here.
    canopy::DebugOptions::SetUnlockEcoPoints(false);
    t.forest()->UpdateFertility();
    EXPECT_EQ(t.view->CurrentState(), State::Unavailable) << "falls back once its condition goes";
    EXPECT_EQ(changes, 2);
}

TEST(EcoPointViewTest, ARequiredKeyDecidesInsteadOfTheTiles) {
    EcoAreaFixture t;
    ASSERT_TRUE(t.StartWith({}, save_testing::SaveFixture::RAIN_KEY_GUID));
    t.MakeAllFertile();
    EXPECT_EQ(t.view->CurrentState(), State::Unavailable);
    // Setting the key moves the state by itself; no fertility update follows.
    canopy::World::Instance()->Progression.SetKey(canopy::ProgressionKey(save_testing::SaveFixture::RAIN_KEY_GUID));
    EXPECT_EQ(t.view->CurrentState(), State::Available);
}

TEST(EcoPointViewTest, SetDressingsHearTheStateAfterTheirDelayTheNearestFirst) {
    EcoAreaFixture t;
    // Dressing 0 is 40 units away with a delay, 1 is as far without one, and 2 is 10 units away.
    ASSERT_TRUE(t.StartWith({{40.0f}, {40.0f, false}, {10.0f}}));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t.IsDry(i)) << "at start-up at once";
    t.view->SetState(State::Done, false, false);
    EXPECT_TRUE(t.IsGreen(1)) << "no delay of its own: at once";
    EXPECT_TRUE(t.forest()->IsGreen());
    // 10 units take 0.5 s, at most 0.525 s with the offset, so 0.55 s is just past it. The next
    // steps reach 1.95 s, before the earliest moment for 40 units, and then 2.05 s, after the
    // latest.
    t.Seconds(0.55f);
    EXPECT_TRUE(t.IsGreen(2)) << "10 units: half a second";
    t.Seconds(1.4f);
    EXPECT_TRUE(t.IsDry(0)) << "40 units: not before 1.975 s";
    t.Seconds(0.1f);
    EXPECT_TRUE(t.IsGreen(0)) << "40 units: by 2.025 s";
    EXPECT_EQ(t.view->PendingDressingDelays(), 0u);
}

TEST(EcoPointViewTest, ADelayEndingAfterTheStateWentBackTellsTheCurrentState) {
    EcoAreaFixture t;
    ASSERT_TRUE(t.StartWith({{40.0f}}));
    int greenShown = 0;
    t.view->SetState(State::Done, false, false);
    t.Seconds(1.0f);
    // One second in, the delay of about 2 s is still running when the state goes back.
    t.view->SetState(State::Available, false, false);
    EXPECT_FALSE(t.forest()->IsGreen());
    // Looks after every frame, because a brief green would be missed by a single check at the end.
    // Three seconds outlast the longest delay, 2.025 s, counted from either state change.
    for (int frame = 0; frame < 3 * 60; ++frame) {
        t.Frames(1);
        greenShown += t.IsGreen(0) ? 1 : 0;
    }
    EXPECT_EQ(greenShown, 0) << "the green told at scheduling time never shows";
    EXPECT_TRUE(t.IsDry(0));
}

TEST(EcoPointViewTest, ADestroyedViewsDelaysNeverFire) {
    EcoAreaFixture t;
    ASSERT_TRUE(t.StartWith({{40.0f}}));
    t.view->SetState(State::Done, false, false);
    EXPECT_EQ(t.view->PendingDressingDelays(), 1u);
    // The object is gone after the next frame, which is why one is stepped before the list of
    // views is read.
    engine::SceneObject::Destroy(&t.view->GetSceneObject());
    t.Frames(1);
    EXPECT_TRUE(EcoPointView::Views().empty());
    // Well past the 2.025 s at which the dressing would have turned green at the latest.
    t.Seconds(3.0f);
    EXPECT_TRUE(t.IsDry(0));
}

TEST(EcoPointViewTest, LinkedToAnEntityUsedInAnEarlierRunItIsGreenAtOnce) {
    EcoAreaFixture t;
    ASSERT_TRUE(t.StartWith({{40.0f}}));
    // Holds a share of the entity, so it stays alive while the view is linked to it again.
    const std::shared_ptr<canopy::Entity> entity = t.view->GetEntity()->shared_from_this();
    // Has to be set before linking, since it is the link that works out the state from it.
    t.view->GetStaticEntity()->IsUsed = true;
    t.view->LinkModel(entity);
    EXPECT_EQ(t.view->CurrentState(), State::Done);
    EXPECT_TRUE(t.Object("Area1/EcoPoint/Done")->ActiveSelf());
    EXPECT_FALSE(t.Object("Area1/EcoPoint/Passive")->ActiveSelf());
    EXPECT_TRUE(t.forest()->IsGreen());
    EXPECT_TRUE(t.IsGreen(0)) << "40 units away, and still at once";
    // Nothing pending shows that the green was told directly and not merely scheduled with a short
    // delay.
    EXPECT_EQ(t.view->PendingDressingDelays(), 0u);
}

}  // namespace
