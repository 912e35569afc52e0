// The awards list: the scroll position near the first tier to collect, kept
// within the list; a collected tier paid once and the row moved on; the
// rows giving every achievement its record once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "tests/game/ui/AchievementsFixture.h"

namespace {

using namespace canopy;
using awards_test::AchievementsFixture;
using awards_test::ROW;
using awards_test::VIEW;

// The first two rows of ten give the top and the last two the bottom; between them row i gives 1 -
// i / (count - 1), so row 4 gives 1 - 4/9, about 0.556. In a list of two the bottom wins for both
// rows. One row or none gives the top, where count - 1 would be no usable divisor.
TEST(AchievementsScreenTest, TheScrollPositionNearTheFirstTierToCollectStaysWithinTheList) {
    struct Case {
        int firstReady;  // -1: none
        int count;
        float position;  // 1 top, 0 bottom
    };
    // At the ends the rule asks for 1 - (-1)/9 and 1 - 10/9: the list ends there.
    for (const Case c : {Case{0, 10, 1.0f}, Case{1, 10, 1.0f}, Case{2, 10, 1.0f - 2.0f / 9.0f},
                         Case{4, 10, 1.0f - 4.0f / 9.0f}, Case{7, 10, 1.0f - 7.0f / 9.0f}, Case{8, 10, 0.0f},
                         Case{9, 10, 0.0f}, Case{-1, 10, 1.0f}, Case{0, 2, 0.0f}, Case{1, 2, 0.0f}, Case{0, 1, 1.0f},
                         Case{-1, 0, 1.0f}})
        EXPECT_FLOAT_EQ(AchievementsScreen::ScrollPositionFor(c.firstReady, c.count), c.position)
            << c.firstReady << " of " << c.count;
}

TEST(AchievementsScreenTest, ShowingScrollsTheListNoFurtherThanItsEnds) {
    struct Case {
        int ready;
        float position;
    };
    AchievementsFixture t;
    t.Library(10, {AchievementsFixture::Tier(5, 1, 1)});
    AchievementsScreen* screen = t.MakeScreen();
    // 10 * 40 - 100 = 300, the furthest the content may move. Row 4 is at position 5/9, so its
    // offset is 4/9 of 300, about 133.3.
    const float range = 10 * ROW - VIEW;
    for (const Case c : {Case{0, 1.0f}, Case{4, 1.0f - 4.0f / 9.0f}, Case{9, 0.0f}, Case{-1, 1.0f}}) {
        // All ten records are rewritten in each case, so the row that was ready in the case before
        // goes back to 0. A progression of 5 just reaches the only tier, and -1 matches no row.
        for (int i = 0; i < 10; ++i) t.Progress(i, i == c.ready ? 5 : 0);
        screen->Show();
        const float offset = screen->GetSceneObject().FindByPath("Panel/List/Content")->GetComponent<engine::RectTransform>()->anchoredPosition.y;
        EXPECT_NEAR(screen->ScrollPosition(), c.position, 1e-4f) << c.ready;
        EXPECT_NEAR(offset, (1.0f - c.position) * range, 1e-3f) << c.ready << ": the content never leaves the view";
        // Hidden again so that the next case goes through a fresh Show, which is what sets the
        // scroll position.
        screen->Hide();
    }
}

TEST(AchievementsScreenTest, CollectingPaysTheTierOnceAndMovesTheRowOn) {
    const auto Tier = AchievementsFixture::Tier;
    struct Case {
        const char* name;
        nlohmann::json ladder;
        int wood;              // paid by the one collect
        const char* tier;      // the row's tier afterwards; empty when the ladder is used up
        const char* progress;  // its progress text
        bool rewardShown;
    };
    // In the first ladder 10 steps pay 3 wood and the next tier needs 10 + 5, hence "10 / 15". In
    // the second nothing is left to reach, so the text is the plain count with the type's suffix.
    const std::vector<Case> cases = {
        {"to the next tier", {Tier(10, 1, 3), Tier(5, -1, 2)}, 3, "Tier 2", "10 / 15", true},
        {"the last tier", {Tier(10, 1, 3)}, 3, "", "10 steps", false},
    };
    for (const Case& c : cases) {
        AchievementsFixture t;
        t.Library(1, c.ladder);
        t.MakeScreen();
        t.Progress(0, 10);
        // Each show sets the row up again: its buttons must still pay once.
        for (int shows = 0; shows < 3; ++shows) {
            // The first pass hides a screen that was not shown yet, which must do no harm either.
            t.screen->Hide();
            t.screen->Show();
        }
        // The same row is kept through both presses, so the checks below also show that it is
        // updated in place.
        AchievementItem* row = t.screen->ItemOf(t.Type(0));
        ASSERT_NE(row, nullptr) << c.name;
        EXPECT_EQ(row->TextOf("Progress/Text"), "10 / 10") << c.name;
        ASSERT_TRUE(row->CanCollect()) << c.name;

        t.Press(t.RowPath(0, "CollectButton"));
        // The second press still reaches the listeners, because Press dispatches the click
        // directly. The progression of 10 is short of 15 or has no tier left, so the row must pay
        // nothing.
        t.Press(t.RowPath(0, "CollectButton"));
        EXPECT_EQ(t.Held(AchievementsFixture::WOOD), c.wood) << c.name << ": paid once";
        EXPECT_EQ(t.RecordOf(0)->TimesCompleted, 1) << c.name;
        EXPECT_EQ(row->TextOf("Tier/Text"), c.tier) << c.name;
        EXPECT_EQ(row->TextOf("Progress/Text"), c.progress) << c.name;
        EXPECT_FALSE(row->CanCollect()) << c.name;
        EXPECT_EQ(t.canvas->FindByPath(t.RowPath(0, "Reward"))->ActiveSelf(), c.rewardShown) << c.name;
        // The locked button follows the reward: both are shown while a tier is still to be
        // reached.
        EXPECT_EQ(t.canvas->FindByPath(t.RowPath(0, "LockedButton"))->ActiveSelf(), c.rewardShown)
            << c.name << ": a tier to reach locks the button; a finished ladder leaves the buttons";
        if (!c.rewardShown) {
            EXPECT_EQ(row->TextOf("Completed"), "Ladder: completed!") << c.name;
        }
    }
}

TEST(AchievementsScreenTest, TheRowsGiveEveryAchievementOneRecordInLibraryOrder) {
    AchievementsFixture t;
    t.Library(3, {AchievementsFixture::Tier(5, 1, 1)});
    AchievementsScreen* screen = t.MakeScreen();
    // A reference, not a copy, so the later size check sees the records as they are after the
    // second show.
    const auto& records = t.world->Achievements;
    ASSERT_EQ(records.size(), 3u) << "made with the screen, before it is shown";
    screen->Show();
    screen->Hide();
    screen->Show();
    ASSERT_EQ(records.size(), 3u) << "showing again makes none";
    for (int i = 0; i < 3; ++i) {
        // Nothing called Progress here, so the records come from the screen alone, in the order of
        // the library's list.
        EXPECT_EQ(records[i]->Type, t.Type(i)) << i;
        EXPECT_EQ(records[i]->Progression, 0) << i;
        EXPECT_NE(t.canvas->FindByPath(t.RowPath(i, "CollectButton")), nullptr) << "rows are named after their type";
    }
}

}  // namespace
