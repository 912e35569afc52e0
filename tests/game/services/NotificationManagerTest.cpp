/*
 * Checks which reminders the notification manager schedules, replaces and cancels as trees grow,
 * levels rise and the setting is switched. A test first calls Settings, which adds the authored
 * resource and makes the manager listen, and then turns notifications on and drives jobs or level
 * signals. Results are read from a fake scheduler shared with the static Notifications class, and
 * from the manager's own entries and ids. World ticks move the jobs on, and the fixture's clock
 * decides when a reminder is due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/notify/FakeNotificationScheduler.h"
#include "game/core/EventBus.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/services/NotificationManager.h"
#include "game/services/NotificationSettings.h"
#include "game/services/Notifications.h"
#include "game/world/Forest.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/Job.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace canopy;
using testing_support::WorldFixture;

// {type} is filled in with a name when the text is scheduled.
constexpr const char* TREE_TEXT = "First tree done: {type}";
constexpr const char* FRUIT_TEXT = "First fruit ripe: {type}";

// One authored level reminder: the text's term, the delay in seconds and the level it belongs to.
nlohmann::json LevelEntry(const std::string& term, int level, int seconds = 60) {
    return {{"Message", term}, {"TimerInSeconds", seconds}, {"SendsAtLevel", level}};
}

class NotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts are static state, so those of an earlier test are cleared first.
        Localization::Reset();
        t.content_.Write("Texts/English.json", {{"Notifications/FirstTimeTreeDoneGrowing", TREE_TEXT},
                                                {"Notifications/FirstTimeFruitDoneGrowing", FRUIT_TEXT},
                                                {"Daily/A", "daily A"},
                                                {"Daily/B", "daily B"},
                                                {"Daily/C", "daily C"},
                                                {"Level/1", "level one"},
                                                {"Level/4", "level four"},
                                                {"Level/5", "level five"},
                                                {"Jobs/GrowFig/Start/Title", "Grow a fig tree"},
                                                {"Entities/Trees/Fig", "Fig Tree"},
                                                {"Items/Fig", "Figs"}});
        // A fixed seed makes the random choice of daily texts the same in every run.
        t.runtime->SeedRandom(11);
        Notifications::SetScheduler(scheduler);
        t.MakeWorld();
        // The assets are made in order of use: the fruit job needs the fig's guid, and the tree
        // type needs the guids of both jobs.
        fig = t.Asset<ItemType>("Items/Fig", {{"$type", "ItemType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000001"},
                                              {"Title", "Items/Fig"}, {"InventoryType", "Backpack"}, {"TimeToProduce", 40}});
        grow = t.Asset<GrowJobType>("Jobs/GrowFig", {{"$type", "GrowJobType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000002"},
                                                     {"LocalizationTermRoot", "GrowFig"}, {"duration", 300}});
        // Two fruits at the fig's 40 seconds each make a job of 80 seconds.
        fruit = t.Asset<GrowFruitJobType>("Jobs/Figs", {{"$type", "GrowFruitJobType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000003"},
                                                        {"ItemToGrow", fig->Guid()}, {"Quantity", 2}});
        treeType = t.Asset<TreeType>("Entities/Trees/Fig", {{"$type", "TreeType"}, {"guid", "eeeeeeee-0000-4000-8000-000000000004"},
                                                            {"Title", "Entities/Trees/Fig"}, {"GrowJobType", grow->Guid()},
                                                            {"GrowFruitJobType", fruit->Guid()}, {"MaxHarvests", 6}});
    }

    // The authored settings; the manager then listens as the start-up has it.
    void Settings(std::vector<std::string> daily = {"Daily/A"},
                  nlohmann::json levels = nlohmann::json::array({LevelEntry("Level/1", 1)}), int dailySeconds = 3600) {
        // The resource must be there before Initialize, which is why this is not part of SetUp:
        // each test picks its own texts, levels and delays.
        t.AddResource("NotificationSettings",
                      {{"$type", "NotificationSettings"},
                       {"guid", "eeeeeeee-0000-4000-8000-000000000005"},
                       {"DailyNotification", {{"PossibleNotifications", daily}, {"TimerInSeconds", dailySeconds}}},
                       {"NotificationsPerLevel", levels}});
        manager().Initialize(*t.world);
    }
    NotificationManager& manager() { return t.world->NotificationManager; }

    // Marking the type as planted has to come after AssignJob. The job's start is what decides
    // whether this is the first tree of its type, and a mark set earlier would suppress the
    // first-time text.
    std::shared_ptr<TreeEntity> PlantTree(int x) {
        auto tree = std::dynamic_pointer_cast<TreeEntity>(treeType->CreateEntity({x, 0}, ""));
        t.Place(tree);
        tree->AssignJob(grow->CreateJob(tree.get(), nullptr));
        treeType->MarkAsPlanted();  // as planting does, once the job has started
        return tree;
    }
    // The texts scheduled, with the seconds from now until each falls due.
    std::map<std::string, double> Scheduled() const {
        std::map<std::string, double> texts;
        // Keyed by text, so two reminders with the same body would show as one. Tests that must
        // rule out duplicates also check the size of Pending().
        for (const auto& n : scheduler->Pending()) texts[n.body] = n.fireDate.SecondsSince(t.clock->UtcNow());
        return texts;
    }

    WorldFixture t;
    // Shared with Notifications, which schedules into it while the tests read it.
    std::shared_ptr<engine::FakeNotificationScheduler> scheduler = std::make_shared<engine::FakeNotificationScheduler>();
    // Plain pointers to the fixture's assets, filled in by SetUp and not freed here.
    const ItemType* fig = nullptr;
    const GrowJobType* grow = nullptr;
    const GrowFruitJobType* fruit = nullptr;
    const TreeType* treeType = nullptr;
};

TEST_F(NotificationManagerTest, WithTheKeyAbsentNothingIsScheduledButTheFirstGrowthIsKept) {
    Settings();
    // Notifications have not been turned on in this test, so neither this call nor the planting
    // may reach the scheduler. The growth entry is still stored, so that turning them on later can
    // schedule it.
    manager().ScheduleAll();
    PlantTree(0);
    EXPECT_FALSE(Notifications::Enabled());
    EXPECT_TRUE(scheduler->Pending().empty());
    EXPECT_FALSE(manager().dailyNotificationId);
    EXPECT_FALSE(manager().levelNotificationId);
    ASSERT_EQ(manager().JobNotifications.size(), 1u);
    EXPECT_FALSE(manager().JobNotifications[0]->Item2) << "kept with no id";
}

TEST_F(NotificationManagerTest, TurningOnSchedulesEverythingAndCompletingTheFirstTreeCancelsItsText) {
    Settings();
    auto tree = PlantTree(0);
    // 300 - 100.5 leaves 199.5 seconds, which the expected 199 shows cut down to whole seconds.
    t.world->Tick(100.5f);
    for (int turn = 0; turn < 2; ++turn) {  // re-enabling replaces, it never adds
        Notifications::SetEnabled(true);
        // When an entry is scheduled again, {type} becomes the tree's title, "Fig Tree". At the
        // job's start it is the job's title, "Grow a fig tree".
        EXPECT_EQ(Scheduled(), (std::map<std::string, double>{
                                   {"daily A", 3600.0}, {"level one", 60.0}, {"First tree done: Fig Tree", 199.0}}))
            << "turn " << turn << ": the tree's text after the time left, in whole seconds";
        ASSERT_EQ(manager().JobNotifications.size(), 1u);
        // The stored id has to be that of a pending reminder; an id left from the first turn could
        // not cancel the text later.
        const std::optional<std::string> id = manager().JobNotifications[0]->Item2;
        ASSERT_TRUE(id);
        EXPECT_EQ(scheduler->Pending().size(), 3u);
        EXPECT_TRUE(std::any_of(scheduler->Pending().begin(), scheduler->Pending().end(),
                                [&](const auto& n) { return n.id == *id; }));
    }
    EXPECT_EQ(scheduler->RegisteredKinds(), 7) << "alert, badge and sound";
    // 100.5 + 200 = 300.5 seconds, past the job's 300, so the tree is done when CompleteJob is
    // called.
    t.world->Tick(200.0f);
    tree->CompleteJob();
    EXPECT_TRUE(manager().JobNotifications.empty());
    EXPECT_EQ(Scheduled().count("First tree done: Fig Tree"), 0u);
    EXPECT_EQ(Scheduled().size(), 2u) << "the daily and level texts stay";
}

TEST_F(NotificationManagerTest, TheFirstStartOfEachKindSendsItsTextAndLaterOnesNone) {
    // With no level entries, the daily reminder is the one text beside those of the jobs.
    Settings({"Daily/A"}, nlohmann::json::array());
    Notifications::SetEnabled(true);
    auto first = PlantTree(0);
    // A second tree of the same type, planted while the first still grows, must add neither a text
    // nor an entry.
    PlantTree(1);
    EXPECT_EQ(Scheduled().at("First tree done: Grow a fig tree"), 300.0) << "the job's title, after its duration";
    t.world->Tick(300.0f);
    first->CompleteJob();
    first->AssignJob(fruit->CreateJob(first.get(), nullptr));
    EXPECT_EQ(Scheduled().at("First fruit ripe: Figs"), 80.0) << "time to produce times quantity";
    // True while the first fruit is still growing: the mark is set when the job starts, not when
    // it completes.
    EXPECT_TRUE(fruit->IsGrownOnce());
    first->CompleteJob();
    first->AssignJob(fruit->CreateJob(first.get(), nullptr));
    // Completing the first fruit cancelled its text, and the second fruit's start scheduled none,
    // so just the daily one is left.
    EXPECT_EQ(Scheduled().size(), 1u) << "only the daily reminder: the second fruit and tree sent none";
    EXPECT_TRUE(manager().JobNotifications.empty());
}

TEST_F(NotificationManagerTest, TheLevelTextIsTheEntryOfTheCurrentLevel) {
    struct Case {
        int level;
        std::optional<std::string> text;
    };
    const nlohmann::json levels = {LevelEntry("Level/4", 4, 40), LevelEntry("Level/5", 5, 50)};
    Settings({"Daily/A"}, levels);
    Notifications::SetEnabled(true);
    // Goes down as well as up, and through level 6, which has no entry. There the text of level 4
    // must vanish with nothing in its place, and returning to 5 must schedule again.
    for (const Case& c : std::vector<Case>{{5, "level five"}, {4, "level four"}, {6, std::nullopt}, {5, "level five"}}) {
        // The level is set before the signal, because the manager looks it up when the signal
        // arrives.
        t.world->ExperienceLevel = c.level;
        EventBus::LeveledUpSignal.Dispatch();
        std::set<std::string> levelTexts;
        for (const auto& [text, seconds] : Scheduled())
            if (text.starts_with("level")) levelTexts.insert(text);
        EXPECT_EQ(levelTexts, c.text ? std::set<std::string>{*c.text} : std::set<std::string>{}) << "level " << c.level;
        if (!c.text) {
            EXPECT_TRUE(manager().levelNotificationId) << "the old id stays stored, cancelled";
        }
    }
}

TEST_F(NotificationManagerTest, TheDailyReminderDrawsEachTextOfItsList) {
    Settings({"Daily/A", "Daily/B", "Daily/C"});
    Notifications::SetEnabled(true);
    std::set<std::string> drawn;
    // With three equally likely texts, the chance that 40 draws miss a given one is (2/3)^40,
    // about one in eleven million, and the fixed seed keeps the outcome the same.
    for (int draw = 0; draw < 40; ++draw) {
        manager().SendDailyNotification();
        // Exactly two after each draw: a reminder that was not cancelled before the next would
        // make the count grow.
        ASSERT_EQ(scheduler->Pending().size(), 2u) << "the last reminder replaced, beside the level text";
        for (const auto& [text, seconds] : Scheduled())
            if (text.starts_with("daily")) drawn.insert(text);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"daily A", "daily B", "daily C"}));
}

TEST(NotificationSettingsTest, ARandomNotificationDrawsEveryEntryAndAListOfOneAlwaysItsOne) {
    struct Case {
        std::vector<std::string> terms;
        std::set<std::string> drawn;
    };
    // The last case has an empty list, which must give an empty text and not fail.
    for (const Case& c : std::vector<Case>{{{"A", "B", "C"}, {"A", "B", "C"}}, {{"B"}, {"B"}}, {{}, {""}}}) {
        engine::Random random(5);
        NotificationSettings::RandomNotification daily{c.terms, 60};
        std::set<std::string> drawn;
        for (int draw = 0; draw < 40; ++draw) drawn.insert(daily.Message(random));
        EXPECT_EQ(drawn, c.drawn) << c.terms.size() << " texts";
    }
}

TEST_F(NotificationManagerTest, EntriesOfCancelledOrVanishedJobsAreDroppedWithTheirTexts) {
    Settings({"Daily/A"}, nlohmann::json::array());
    Notifications::SetEnabled(true);
    auto cancelled = PlantTree(0);
    // Cancelling, unlike completing, ends the job early; the entry and its scheduled text must go
    // all the same.
    cancelled->CancelJob();
    EXPECT_TRUE(manager().JobNotifications.empty()) << "a cancelled job drops its entry at once";
    EXPECT_EQ(Scheduled().size(), 1u);

    auto gone = std::dynamic_pointer_cast<TreeEntity>(treeType->CreateEntity({1, 0}, ""));
    t.Place(gone);
    // The first tree marked the type as planted. Without removing that key, the next job would not
    // count as a first one and no entry would be made to test with.
    t.world->Progression.RemoveKey(treeType->PlantedOnceProgressionKey());
    gone->AssignJob(grow->CreateJob(gone.get(), nullptr));
    ASSERT_EQ(manager().JobNotifications.size(), 1u);
    // The entry outlives this call, and ScheduleAll is what finds the tree missing. The local
    // pointer still holds the entity, so its memory stays valid throughout.
    t.forest->RemoveEntity(gone.get());  // taken away without a word
    manager().ScheduleAll();
    EXPECT_TRUE(manager().JobNotifications.empty());
    EXPECT_EQ(Scheduled().size(), 1u) << "only the daily reminder";
}

TEST_F(NotificationManagerTest, CancellingNoIdDoesNothing) {
    Settings();
    Notifications::SetEnabled(true);
    manager().ScheduleAll();
    const auto before = Scheduled();
    // Both forms of no id, absent and empty, must leave the other reminders alone.
    for (const std::optional<std::string>& id : {std::optional<std::string>{}, std::optional<std::string>{""}})
        Notifications::CancelNotification(id);
    EXPECT_EQ(Scheduled(), before);
    // Turning off clears the scheduler but not the manager's ids, so a stored id does not prove
    // that a reminder is pending.
    Notifications::SetEnabled(false);
    EXPECT_TRUE(scheduler->Pending().empty()) << "off cancels everything";
    EXPECT_TRUE(manager().dailyNotificationId) << "and keeps the ids";
}

TEST_F(NotificationManagerTest, RemindersOfAShortSettingArriveThroughTheScheduler) {
    // The level text is due after 5 seconds and the daily one after 2. With the tree's 300 - 297 =
    // 3 seconds left, each falls on a different second.
    Settings({"Daily/A"}, nlohmann::json::array({LevelEntry("Level/1", 1, 5)}), 2);
    Notifications::SetEnabled(true);
    PlantTree(0);
    t.world->Tick(297.0f);
    manager().ScheduleAll();  // the next start, three seconds before the tree is done
    // Six steps of one second pass all three times, so the texts arrive at 2, 3 and 5 seconds, and
    // the list below can check their order.
    for (int second = 0; second < 6; ++second) {
        t.clock->Advance(1.0);
        Notifications::DeliverDue();
    }
    std::vector<std::string> arrived;
    for (const auto& n : scheduler->Presented()) {
        arrived.push_back(n.body);
        EXPECT_EQ(n.title, "Canopy");
        EXPECT_EQ(n.sound, Notifications::NOTIFICATION_SOUND);
    }
    EXPECT_EQ(arrived, (std::vector<std::string>{"daily A", "First tree done: Fig Tree", "level one"}));
    // Nothing is left once they are delivered, so none of the three, not even the daily one,
    // repeats by itself.
    EXPECT_TRUE(scheduler->Pending().empty());
}

}  // namespace
