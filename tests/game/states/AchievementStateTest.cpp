// The awards state: in from the HUD's Awards button with the Suns counter
// beside the list, out by its close, however often; and the Awards badge,
// on while a tier waits to be collected.

#include <gtest/gtest.h>

#include "game/states/AchievementState.h"
#include "game/states/DefaultState.h"
#include "tests/game/ui/AchievementsFixture.h"

namespace {

using namespace canopy;
using awards_test::AchievementsFixture;

class AchievementStateTest : public ::testing::Test, protected AchievementsFixture {
protected:
    AchievementStateTest() {
        Library(2, {Tier(5, 1, 1), Tier(5, 1, 1)});
        MakeScreen();
        MakeHud();
        fsm->GotoState<DefaultState>();
        Frames(1);
    }
    template <class T> bool In() const { return dynamic_cast<T*>(fsm->CurrentState()) != nullptr; }
};

TEST_F(AchievementStateTest, OpeningAndClosingAgainLeavesOneCloseListener) {
    for (int round = 1; round <= 3; ++round) {
        Press("HUDScreen/Buttons/Achievements");
        ASSERT_TRUE(In<AchievementState>()) << round;
        EXPECT_TRUE(screen->IsShowing()) << round;
        EXPECT_TRUE(suns->IsShowing()) << round << ": the Suns counter stands beside the list";
        EXPECT_EQ(screen->CloseSignal.ListenerCount(), 1u) << round;
        Press(round % 2 ? "AchievementsScreen/CloseButton" : "AchievementsScreen/Background");
        EXPECT_TRUE(In<DefaultState>()) << round;
        EXPECT_FALSE(screen->IsShowing()) << round;
        EXPECT_EQ(screen->CloseSignal.ListenerCount(), 0u) << round << ": heard only while open";
    }
}

TEST_F(AchievementStateTest, TheAwardsBadgeIsOnWhileATierWaitsToBeCollected) {
    struct Step {
        const char* name;
        int progression;  // of the first achievement
        int collects;     // its tiers collected in the list before it closes
        bool badge;
    };
    // The goals are 5 and 10 on one running total.
    for (const Step s : {Step{"nothing reached", 3, 0, false}, Step{"a tier reached", 5, 0, true},
                         Step{"collected", 5, 1, false}, Step{"past the next goal", 12, 0, true},
                         Step{"the ladder used up", 12, 1, false}}) {
        Progress(0, s.progression);
        Frames(1);
        Press("HUDScreen/Buttons/Achievements");
        for (int i = 0; i < s.collects; ++i) Press(RowPath(0, "CollectButton"));
        Press("AchievementsScreen/CloseButton");
        EXPECT_EQ(hud->IsBadgeOn("Achievements"), s.badge) << s.name;
    }
    EXPECT_EQ(RecordOf(0)->TimesCompleted, 2);
    EXPECT_EQ(Held(WOOD), 2);
}

}  // namespace
