// The game's reminders across a quit and a start: kept in the save, and
// scheduled again only once the world has caught up with the time away.

#include <gtest/gtest.h>

#include <string>

#include "game/services/Notifications.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// Uses two fixtures in turn, one for the run that quits and one for the run that starts again. The
// save text and the quit time are the two things carried across, so they live outside the inner
// block.
TEST(NotificationStartupTest, AKeptFirstGrowthTextCountsFromTheTimeLeftAfterTheTimeAway) {
    std::string save;
    engine::DateTime quitTime;
    {
        SaveFixture t;
        t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
        // Lets the clock advance with the frames, so the 600 frames below also count as 10 s in
        // UtcNow.
        t.clock->SetFollowFrames(true);
        t.prefs->SetInt(Notifications::ENABLED_KEY, 1);
        ASSERT_TRUE(t.StartGame());
        World& world = *World::Instance();
        world.StaticEntities().at(0)->AssignJob(std::make_shared<Job>(t.Find<JobType>(guids::GROW_BANANA)));
        ASSERT_EQ(world.NotificationManager.JobNotifications.size(), 1u) << "the first banana tree's text";
        t.Frames(10 * 60);
        quitTime = t.clock->UtcNow();
        t.runtime->Quit();
        save = t.prefs->GetString("SaveFile");
    }
    ASSERT_NE(save.find("\"Item1\""), std::string::npos) << "saved as a pair";

    SaveFixture t;
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
    t.prefs->SetString("SaveFile", save);
    t.prefs->SetInt(Notifications::ENABLED_KEY, 1);
    // The clock is moved before StartGame, because loading works out the time away from it.
    t.clock->SetUtc(quitTime.AddSeconds(30.0));  // closed for 30 s
    ASSERT_TRUE(t.StartGame());
    const World& world = *World::Instance();
    ASSERT_EQ(world.NotificationManager.JobNotifications.size(), 1u);
    const auto& entry = *world.NotificationManager.JobNotifications.at(0);
    EXPECT_EQ(entry.Item1, world.StaticEntities().at(0)->CurrentJob) << "the saved job is the hut's own";
    ASSERT_EQ(Notifications::Pending().size(), 1u);
    EXPECT_EQ(Notifications::Pending().at(0).id, entry.Item2.value_or(""));
    // Growth takes 600 s; 10 s ran before quitting and 30 s passed while closed, which leaves 560
    // s. The tolerance of 1.5 s covers the frames spent starting.
    EXPECT_NEAR(Notifications::Pending().at(0).fireDate.SecondsSince(t.clock->UtcNow()), 600.0 - 10.0 - 30.0, 1.5)
        << "the time left once the time away has passed";
}

// Level 2 shows that the save was really read and not replaced by a fresh game, so the empty
// manager comes from the absent entry.
TEST(NotificationStartupTest, ASaveWithoutTheManagerLoadsWithAnEmptyOne) {
    SaveFixture t;
    t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}});
    t.prefs->SetString("SaveFile", R"({"World":{"ExperienceLevel":2},"MigrationVersion":9})");
    ASSERT_TRUE(t.StartGame());
    const NotificationManager& manager = World::Instance()->NotificationManager;
    EXPECT_EQ(World::Instance()->ExperienceLevel, 2);
    EXPECT_TRUE(manager.JobNotifications.empty());
    EXPECT_FALSE(manager.dailyNotificationId);
}

}  // namespace
