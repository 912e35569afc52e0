/*
 * Checks the order in which a world ticks its parts, the clock that decides how many rains a tick
 * hands out, and a world's defaults, dialog queue and disposal. Fake forests, entities, raids,
 * characters and quests write a line into one shared journal when called, so an order can be
 * compared as a list of strings. The rain tests instead set the next rain time relative to the
 * fixture's clock and read it back after a tick or a call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/EventBus.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/goals/Quest.h"
#include "game/raids/Raid.h"
#include "game/world/Character.h"
#include "game/world/Forest.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::World;
using testing_support::GameTestRuntime;
using Journal = std::vector<std::string>;

// Writes down both arguments, so the journal shows the rain count the world passed on as well as
// the call. The elapsed time is cut to whole seconds to keep the text exact.
struct FakeForest : canopy::Forest {
    FakeForest(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Tick(float elapsed, int rain) override {
        journal.push_back(name + ".Tick(" + std::to_string(static_cast<int>(elapsed)) + "," + std::to_string(rain) + ")");
    }
    // Refers to the test's journal, which has to outlive the fake.
    Journal& journal;
    std::string name;
};

struct FakeStatic : canopy::StaticEntity {
    FakeStatic(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Tick(float) override { journal.push_back(name + ".Tick"); }
    void ProcessRain(int rain) override { journal.push_back(name + ".Rain(" + std::to_string(rain) + ")"); }
    Journal& journal;
    std::string name;
};

struct FakeRaid : canopy::Raid {
    explicit FakeRaid(Journal& j) : journal(j) {}
    void Tick(float) override { journal.push_back("raid.Tick"); }
    Journal& journal;
};

struct FakeCharacter : canopy::Character {
    explicit FakeCharacter(Journal& j) : journal(j) {}
    void Tick(float) override { journal.push_back("character.Tick"); }
    Journal& journal;
};

// The two overrides replace the world's own quest updates, so a tick leaves only their journal
// lines in that place. The base class gets the forests and entities, whose fakes write to the same
// journal.
struct RecordingWorld : World {
    RecordingWorld(Journal& j, std::vector<std::shared_ptr<canopy::Forest>> f,
                   std::vector<std::shared_ptr<canopy::StaticEntity>> s)
        : World("", std::move(f), std::move(s)), journal(j) {}
    void UpdateQuests() override { journal.push_back("UpdateQuests"); }
    void UpdateDailyQuestTimer() override {
        // The play time goes into the line because it tells whether the tick has already added its
        // own seconds at this point.
        journal.push_back("UpdateDailyQuestTimer(played " + std::to_string(static_cast<int>(Stats.SecondsPlayedTotal)) + ")");
    }
    Journal& journal;
};

struct RecordingQuest : canopy::Quest {
    RecordingQuest(Journal& j, std::string n) : journal(j), name(std::move(n)) {}
    void Dispose(World& world) override {
        // Journals first and then runs the real disposal, so the quest is still cleaned up as
        // usual.
        journal.push_back(name);
        canopy::Quest::Dispose(world);
    }
    Journal& journal;
    std::string name;
};

class WorldTest : public ::testing::Test {
protected:
    std::unique_ptr<World> EmptyWorld() { return std::make_unique<World>("", std::vector<std::shared_ptr<canopy::Forest>>{}, std::vector<std::shared_ptr<canopy::StaticEntity>>{}); }
    void UnlockRain(World& world) { world.Progression.SetKey(canopy::ProgressionKey(GameTestRuntime::RAIN_KEY_GUID)); }
    engine::DateTime LocalNow() const { return t.clock->LocalNow(); }

    GameTestRuntime t;
    Journal journal;
};

TEST_F(WorldTest, TickRunsEveryPartInOrder) {
    RecordingWorld world(journal,
                         {std::make_shared<FakeForest>(journal, "area1"), std::make_shared<FakeForest>(journal, "area2")},
                         {std::make_shared<FakeStatic>(journal, "hut"), std::make_shared<FakeStatic>(journal, "tower")});
    world.Raids.push_back(std::make_shared<FakeRaid>(journal));
    world.AddCharacter(std::make_shared<FakeCharacter>(journal));
    // Without this key the rain clock is locked and the forests would be told of 0 rains.
    UnlockRain(world);
    // A new world's first rain is 140 seconds ahead, so 141 seconds leave it one second past:
    // exactly one rain.
    t.clock->Advance(141);  // one rain time has passed

    world.Tick(3.0f);
    // Each static entity gets its tick and then its rain before the next entity's turn. The 3
    // seconds of this tick are missing from "played 0", so they are added only after the quest
    // timer.
    EXPECT_EQ(journal, (Journal{"area1.Tick(3,1)", "area2.Tick(3,1)", "hut.Tick", "hut.Rain(1)", "tower.Tick",
                                "tower.Rain(1)", "raid.Tick", "character.Tick", "UpdateQuests",
                                "UpdateDailyQuestTimer(played 0)"}));
    EXPECT_FLOAT_EQ(world.Stats.SecondsPlayedTotal, 3.0f) << "play time is counted last";
}

TEST_F(WorldTest, RainClockCatchesUpAtMostFiftyRains) {
    struct Case {
        const char* what;
        bool unlocked;
        double secondsAfterRainTime;  // now - nextRainDateTime
        int expectedRains;
        double expectedLead;  // nextRainDateTime - now afterwards
    };
    // Each rain moves the rain time on by 140 seconds while it lies in the past. At 141 past, the
    // first step leaves 1 second past and the second 139 ahead: two rains. Three hours would make
    // 78, so the limit of 50 applies. At 6861 past, fifty steps would end 139 ahead, but 140 is
    // expected: reaching the limit starts a full cycle from now.
    const Case cases[] = {
        {"locked: held 11 s ahead", false, 500.0, 0, 11.0},
        {"not yet", true, -5.0, 0, 5.0},
        {"exactly at the rain time", true, 0.0, 0, 0.0},
        {"one second past", true, 1.0, 1, 139.0},
        {"two rains past", true, 141.0, 2, 139.0},
        {"three hours away", true, 3 * 3600.0, 50, 140.0},
        {"exactly fifty rains", true, 49 * 140.0 + 1.0, 50, 140.0},
    };
    for (const Case& c : cases) {
        auto world = EmptyWorld();
        if (c.unlocked) UnlockRain(*world);
        // Starts at -1 so that a forest that was not ticked cannot pass for one told of 0 rains.
        int rains = -1;
        struct RainForest : canopy::Forest {
            int* out;
            explicit RainForest(int* o) : out(o) {}
            void Tick(float, int rain) override { *out = rain; }
        };
        // This world holds the forest and is the one ticked; the other only supplies the
        // progression, with or without the rain key.
        World tracked("", {std::make_shared<RainForest>(&rains)}, {});
        tracked.Progression = world->Progression;
        // The sign turns around here: a positive number in the table puts the rain time in the
        // past.
        tracked.SetNextRainDateTime(LocalNow().AddSeconds(-c.secondsAfterRainTime));
        // No time elapses in the tick, so the rains come from the clock alone.
        tracked.Tick(0.0f);
        EXPECT_EQ(rains, c.expectedRains) << c.what;
        EXPECT_NEAR(tracked.NextRainDateTime().SecondsSince(LocalNow()), c.expectedLead, 1e-3) << c.what;
    }
}

TEST_F(WorldTest, ClockSetBackKeepsTheNextRainWithinOneCycle) {
    auto world = EmptyWorld();
    UnlockRain(*world);
    // Five hours ahead is more than a cycle can give, as after the clock was set back. The tick
    // pulls the rain time in to 140 seconds; otherwise no rain would fall for those hours.
    world->SetNextRainDateTime(LocalNow().AddSeconds(5 * 3600));
    world->Tick(0.0f);
    EXPECT_NEAR(world->NextRainDateTime().SecondsSince(LocalNow()), 140.0, 1e-3);
    EXPECT_FALSE(world->IsRaining() && world->GetSecondsTillRain() > 200.0f);
}

TEST_F(WorldTest, RainQueriesFollowTheCycle) {
    auto world = EmptyWorld();
    struct Case {
        double untilRainTime;
        float secondsTillRain;
        bool raining;
        float normalized;
    };
    // It rains from 10 seconds before the rain time until 10 seconds after it, both ends excluded,
    // and the seconds till rain count to the start of that span. The normalized time is the share
    // of those 20 seconds gone by: 5 before the rain time gives 5 / 20 = 0.25, and 135, which is 5
    // after the last one, gives 15 / 20 = 0.75. Outside the rain it runs past 1, up to 140 / 20 =
    // 7.
    const Case cases[] = {
        {10.0, 0.0f, false, 7.0f},   // rain about to start
        {130.0, 120.0f, false, 1.0f},  // rain just ended
        {0.0, -10.0f, true, 0.5f},   // at the rain time
        {5.0, -5.0f, true, 0.25f},
        {135.0, 125.0f, true, 0.75f},
    };
    for (const Case& c : cases) {
        world->SetNextRainDateTime(LocalNow().AddSeconds(c.untilRainTime));
        EXPECT_FLOAT_EQ(world->GetSecondsTillRain(), c.secondsTillRain) << c.untilRainTime;
        EXPECT_EQ(world->IsRaining(), c.raining) << c.untilRainTime;
        EXPECT_FLOAT_EQ(world->GetNormalizedRainTime(), c.normalized) << c.untilRainTime;
    }
}

TEST_F(WorldTest, StartAndSkipRain) {
    auto world = EmptyWorld();
    world->StartRain();
    EXPECT_NEAR(world->NextRainDateTime().SecondsSince(LocalNow()), 11.0, 1e-6);
    const auto before = world->NextRainDateTime();
    world->SkipRainTime(10.9f);
    // Only whole seconds are skipped, so 10.9 moves the rain time by 10.
    EXPECT_NEAR(before.SecondsSince(world->NextRainDateTime()), 10.0, 1e-6);
    // Not a number must leave the rain time as it was, hence the same difference as before.
    world->SkipRainTime(std::nanf(""));
    EXPECT_NEAR(before.SecondsSince(world->NextRainDateTime()), 10.0, 1e-6);
}

TEST_F(WorldTest, NewWorldDefaults) {
    auto world = EmptyWorld();
    EXPECT_EQ(world->ExperienceLevel, 1);
    // Compared for equality, which holds because the fixture's clock does not move between the two
    // readings.
    EXPECT_EQ(world->LastSaveTimeStamp, t.clock->UtcNow());
    EXPECT_EQ(world->LastNewsfeedCheckTimeStap, engine::DateTime::Utc(2000, 1, 1));
    EXPECT_NEAR(world->NextRainDateTime().SecondsSince(LocalNow()), 140.0, 1e-6);
    EXPECT_FALSE(World::Exists()) << "constructing a world installs nothing";
}

TEST_F(WorldTest, DialogQueueKeepsOnlyTriggerGuidsInOrder) {
    auto world = EmptyWorld();
    canopy::TriggerDialogComponent first, second;
    canopy::DialogComponent plain;
    first.guid = "first";
    second.guid = "second";
    world->UpdateDialogQueue({&first, &plain, &second});
    EXPECT_EQ(world->DialogQueueGuids, (std::vector<std::string>{"first", "second"}));
}

TEST_F(WorldTest, DisposeEndsQuestsLastToFirst) {
    auto world = EmptyWorld();
    for (const char* name : {"q1", "q2", "q3"}) world->Quests.push_back(std::make_shared<RecordingQuest>(journal, name));
    world->Dispose();
    // The list is emptied from its back, so a quest is disposed of before those added earlier.
    EXPECT_EQ(journal, (Journal{"q3", "q2", "q1"}));
    EXPECT_TRUE(world->Quests.empty());
}

}  // namespace
