// The debug console's options on a small world: the session simulator's
// table, time travel, the inventory clearing, the watch-tower steps, the
// flag of the start-up reset, and the panel's list of categories.

#include "game/debug/DebugConsoleOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "game/economy/ItemType.h"
#include "game/save/Snapshot.h"
#include "game/services/ItemSource.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"

namespace {

using namespace canopy;
using testing_support::WorldFixture;

// Each test works on a console entry as the panel would: it finds the entry by label, calls its
// press, value, isOn or setOn, and reads the effect from the world's counters, inventory,
// progression keys or the stored preferences. GoogleTest builds a new fixture object for each
// test, so the world and the entry list start afresh every time.
class DebugConsoleOptionsTest : public ::testing::Test, protected WorldFixture {
protected:
    DebugConsoleOptionsTest() { MakeWorld(2, 2); }

    const DebugConsoleEntry& EntryNamed(const std::string& label) {
        // The first entry with the label is taken, so two entries sharing a label would leave the
        // later one out of reach of these tests.
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&label](const DebugConsoleEntry& e) { return e.label == label; });
        EXPECT_NE(found, entries.end()) << label;
        return *found;
    }

    DebugConsoleOptions options;
    // Member initialisers run before the constructor's body, so this list is built before
    // MakeWorld is called there. The entries therefore have to look up the world when they are
    // used, not when they are listed.
    std::vector<DebugConsoleEntry> entries = options.Entries();
};

TEST_F(DebugConsoleOptionsTest, EachSimulatedSessionTicksOnceAndCountsOneSessionWithoutPlayedSeconds) {
    const std::pair<const char*, float> sessions[] = {
        {"NextSessionIn15Min", 900.0f},    {"NextSessionIn60Min", 3600.0f},   {"NextSessionIn2Hours", 7200.0f},
        {"NextSessionIn6Hours", 21600.0f}, {"NextSessionIn12Hours", 43200.0f}, {"NextSessionIn24Hours", 86400.0f},
    };
    int sessionsPlayed = 0;
    // The world is shared by all six rounds, so the session count climbs from 1 to 6 and the total
    // adds up to 162900 seconds.
    for (const auto& [label, seconds] : sessions) {
        // Only the growth of the total belongs to this press, because earlier rounds have already
        // added their seconds.
        const float totalBefore = world->Stats.SecondsPlayedTotal;
        EntryNamed(label).press();
        EXPECT_FLOAT_EQ(world->Stats.SecondsPlayedTotal - totalBefore, seconds) << label << ": one tick of the time away";
        EXPECT_FLOAT_EQ(world->Stats.SecondsPlayedInGame, 0.0f) << label << ": no played seconds";
        // The expected count is raised here, inside the comparison, and the next check reads the
        // raised value. Swapping the two lines would compare the static reader with the count of
        // the round before.
        EXPECT_EQ(world->Stats.SimulatedSessionsPlayed, ++sessionsPlayed) << label;
        EXPECT_EQ(DebugConsoleOptions::SessionsPlayed(), sessionsPlayed) << label;
    }
}

TEST_F(DebugConsoleOptionsTest, TimeTravelCountsAsPlayedSeconds) {
    // Unlike a simulated session, these presses raise both counters: 5 + 15 = 20 seconds in each,
    // while the session count stays at 0.
    EntryNamed("Elapse5Seconds").press();
    EntryNamed("Elapse15Seconds").press();
    EXPECT_FLOAT_EQ(world->Stats.SecondsPlayedInGame, 20.0f);
    EXPECT_FLOAT_EQ(world->Stats.SecondsPlayedTotal, 20.0f);
    EXPECT_EQ(world->Stats.SimulatedSessionsPlayed, 0);
}

TEST_F(DebugConsoleOptionsTest, PlayedMinutesRoundHalvesToEvenAndReadZeroWithoutAWorld) {
    // 89 s is 1.48 minutes and gives 1. The halves show the rule: 1.5 becomes 2, 2.5 becomes 2 and
    // 3.5 becomes 4. Rounding halves upwards would give 3 for 150 s, and cutting off the fraction
    // would give 1 for 90 s.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {89.0f, 1}, {90.0f, 2}, {150.0f, 2}, {210.0f, 4}};
    for (const auto& [seconds, minutes] : cases) {
        // Both counters get the same seconds, so one table serves both readers: the total through
        // its entry, the in-game time through the static method.
        world->Stats.SecondsPlayedTotal = seconds;
        world->Stats.SecondsPlayedInGame = seconds;
        EXPECT_EQ(EntryNamed("MinutesPlayedTotal").value(), minutes) << seconds;
        EXPECT_EQ(DebugConsoleOptions::MinutesPlayedInGame(), minutes) << seconds;
    }
    World::SetInstance(nullptr);
    EXPECT_EQ(DebugConsoleOptions::MinutesPlayedTotal(), 0);
    EXPECT_EQ(DebugConsoleOptions::SessionsPlayed(), 0);
    // No result is compared here; the press only has to return when there is no world to tick.
    EntryNamed("NextSessionIn24Hours").press();
}

TEST_F(DebugConsoleOptionsTest, ClearInventoryLeavesEveryLineAtZeroAndKeepsTheLines) {
    const ItemType* wood = Find<ItemType>(WOOD);
    const ItemType* stone = Find<ItemType>(STONE);
    world->Inventory.Add(wood, 7, ItemSource::Debug);
    // Stone holds exactly the clearing's own constant, the edge case of an amount that equals it.
    world->Inventory.Add(stone, DebugConsoleOptions::CLEAR_INVENTORY_AMOUNT, ItemSource::Debug);
    world->Inventory.Add(ItemType::HardCurrency(), 3, ItemSource::Debug);
    const std::size_t lines = world->Inventory.DistinctItems().size();
    EntryNamed("ClearInventory").press();
    for (const ItemType* item : world->Inventory.DistinctItems()) EXPECT_EQ(world->Inventory.GetAmount(item), 0);
    // An inventory that dropped its lines would pass the loop above without a single comparison,
    // so the number of lines is compared as well.
    EXPECT_EQ(world->Inventory.DistinctItems().size(), lines);
}

TEST_F(DebugConsoleOptionsTest, HardCurrencyComesAndGoesWholly) {
    // The starting amount is read, not assumed to be zero. The removal further down has to take
    // that amount too, not just the 20 that were added.
    const int start = world->Inventory.GetAmount(ItemType::HardCurrency());
    EntryNamed("Add20HardCurrency").press();
    EXPECT_EQ(world->Inventory.GetAmount(ItemType::HardCurrency()), start + 20);
    EntryNamed("RemoveAllHardCurrency").press();
    EXPECT_EQ(world->Inventory.GetAmount(ItemType::HardCurrency()), 0);
}

TEST_F(DebugConsoleOptionsTest, TheTowerStepsAreSetInOrderAndThenNothing) {
    const char* guids[] = {"dddddddd-0000-4000-8000-000000000001", "dddddddd-0000-4000-8000-000000000002",
                           "dddddddd-0000-4000-8000-000000000003"};
    nlohmann::json keys = nlohmann::json::array();
    // Listed out of order: the step labels decide.
    for (int i : {2, 0, 1}) keys.push_back({{"Guid", guids[i]}, {"Label", DebugConsoleOptions::TOWER_STEP_LABELS[i]}});
    AddResource("ProgressionKeys", {{"$type", "ProgressionKeys"}, {"guid", "dddddddd-0000-4000-8000-00000000000f"},
                                    {"Keys", keys}});
    // Four presses for three steps give sizes 1, 2, 3 and 3: the last press finds nothing left to
    // set and must not add a key twice.
    for (int press = 1; press <= 4; ++press) {
        EntryNamed("ProgressTower").press();
        // A fatal check, because the loop below indexes three keys and must not run on a shorter
        // list.
        ASSERT_EQ(world->Progression.Keys().size(), static_cast<std::size_t>(std::min(press, 3))) << press;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(world->Progression.Keys()[i].Guid(), guids[i]);
}

TEST_F(DebugConsoleOptionsTest, TheStartUpResetReadsOnOnlyForOne) {
    // The 2 tells "equals one" apart from "is not zero".
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& [stored, on] : cases) {
        prefs->SetInt(Snapshot::DELETE_ON_STARTUP_KEY, stored);
        EXPECT_EQ(EntryNamed("ResetOnStartup").isOn(), on) << stored;
    }
    EntryNamed("ResetOnStartup").setOn(true);
    EXPECT_EQ(prefs->GetInt(Snapshot::DELETE_ON_STARTUP_KEY, 0), 1);
    EntryNamed("ResetOnStartup").setOn(false);
    // The default is 0 as well, so this holds whether switching off stores a 0 or removes the key.
    EXPECT_EQ(prefs->GetInt(Snapshot::DELETE_ON_STARTUP_KEY, 0), 0);
}

TEST_F(DebugConsoleOptionsTest, TheThirteenCategoriesEachListTheirEntriesInTheirOrder) {
    // Neighbouring entries of one category collapse into a single name. Entries ordered A, A, B, A
    // would give A, B, A, so a category split in two shows up as a repeated name and fails the
    // comparison.
    std::vector<std::string> seen;
    for (const DebugConsoleEntry& entry : entries)
        if (seen.empty() || seen.back() != entry.category) seen.push_back(entry.category);
    EXPECT_EQ(seen, std::vector<std::string>(std::begin(DebugConsoleOptions::CATEGORIES),
                                             std::end(DebugConsoleOptions::CATEGORIES)))
        << "each category once, in the console's order";
    EXPECT_EQ(EntryNamed("BuyPrimeCurrency").category, "IAP") << "the store's test purchase";
    EXPECT_EQ(EntryNamed("LoadSlot3").category, "Saveslots");
    EXPECT_EQ(EntryNamed("FreeJobs").kind, DebugConsoleEntry::Kind::Toggle);
    EXPECT_EQ(EntryNamed("NotchAreaSetting").choices.size(), 3u);
}

}  // namespace
