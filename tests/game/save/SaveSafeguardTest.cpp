// Nothing a player has is lost through the save: a save the start-up cannot
// take as it is stays under a backup key and the player is told, a store
// that cannot keep changes still shows the world, and a world that loaded
// only in part never writes over the good save.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/save/SaveAlert.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

// Level 6 is what the tests look for to see that this save was played. Version 9 is the one the
// game writes itself, so the save counts as neither older nor newer.
constexpr const char* GOOD_SAVE = R"({"World":{"ExperienceLevel":6},"MigrationVersion":9})";

// Looks through the list of raised alerts, which is static and not part of a fixture. Checks that
// an alert is absent hold only if nothing is left there from an earlier start.
bool WasRaised(const std::string& terms) {
    const auto& raised = SaveAlert::Raised();
    return std::find(raised.begin(), raised.end(), terms) != raised.end();
}

class SaveSafeguardTest : public ::testing::Test {
protected:
    // Adds the scenes but does not start the game, so that a test can first put its save into the
    // preferences or make the store refuse changes.
    void SetUp() override { t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true); }
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, and
    // the test goes on after the call.
    void StartAndQuit() {
        ASSERT_TRUE(t.StartGame());
        t.runtime->Quit();  // the autosave writes at quit
    }
    SaveFixture t;
    // Lives as long as the test, so messages from the start-up and from the quit both end up in
    // it.
    engine::MemoryLogSink sink;
};

TEST_F(SaveSafeguardTest, ASaveOfAKindTheReaderDoesNotKnowIsKeptAndNeverReadAsEmpty) {
    // A case has its own way to store the save and its own test for the backup, as a row that
    // cannot be read cannot be compared as text.
    struct Case {
        std::string name;
        std::function<void(engine::MemoryPreferences&)> store;
        std::function<bool(const engine::MemoryPreferences&)> kept;
    };
    // The two texts differ in where the unknown class stands: at the root here, and one level
    // down, at the world, in the next.
    const std::string newerRoot = R"({"$type":"Canopy.SnapshotOfTomorrow, Canopy","World":{"ExperienceLevel":6}})";
    const std::string newerClass = R"({"World":{"$type":"Canopy.WorldOfTomorrow, Canopy","ExperienceLevel":6}})";
    const std::vector<Case> cases = {
        {"a row of a newer kind", [](auto& prefs) { prefs.SetUnreadable("SaveFile"); },
         [](const auto& prefs) { return prefs.HoldsUnreadableValue("SaveFile.backup"); }},
        {"a newer build's root type", [&](auto& prefs) { prefs.SetString("SaveFile", newerRoot); },
         [&](const auto& prefs) { return prefs.GetString("SaveFile.backup") == newerRoot; }},
        {"a newer build's world class", [&](auto& prefs) { prefs.SetString("SaveFile", newerClass); },
         [&](const auto& prefs) { return prefs.GetString("SaveFile.backup") == newerClass; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps the backup and the save of one case out of the next.
        SaveFixture fixture;
        fixture.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
        // Must run before StartGame, which reads the save.
        c.store(*fixture.prefs);
        ASSERT_TRUE(fixture.StartGame());
        fixture.runtime->Quit();
        EXPECT_TRUE(c.kept(*fixture.prefs)) << "the original is kept under the backup key";
        // After the quit SaveFile holds a save that can be read, while the one the player had is
        // found under the backup key alone.
        EXPECT_NO_THROW(Serialization::DeserializeSnapshot(fixture.prefs->GetString("SaveFile"))) << "a new game";
        EXPECT_TRUE(WasRaised(SaveAlert::UNREADABLE));
        // The store itself works, so the player is told about the save that could not be read and
        // not about saving.
        EXPECT_FALSE(WasRaised(SaveAlert::CANNOT_SAVE));
    }
}

TEST_F(SaveSafeguardTest, ASaveFromANewerVersionIsPlayedAndItsOriginalKept) {
    // Version 12 is above the 9 written here, and GardenOfTomorrow is a member the reader does not
    // know. It is skipped, so without the backup its data would be gone after the next save.
    const std::string newer =
        R"({"World":{"ExperienceLevel":6,"GardenOfTomorrow":{"ponds":3}},"MigrationVersion":12,"BuildVersion":"9.0.0"})";
    t.prefs->SetString("SaveFile", newer);
    StartAndQuit();
    EXPECT_EQ(World::Instance()->ExperienceLevel, 6) << "played as this version knows it";
    EXPECT_EQ(t.prefs->GetString("SaveFile.backup"), newer) << "with the members this version does not know";
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "comes from a newer version (migration 12, build 9.0.0)"));
    const auto saved = Serialization::DeserializeSnapshot(t.prefs->GetString("SaveFile"));
    // The autosave has replaced the text under SaveFile and marks it with the version of the
    // running game, not with the 12 it read.
    EXPECT_EQ(saved->MigrationVersion, 9);
    EXPECT_TRUE(WasRaised(SaveAlert::NEWER_VERSION));
    EXPECT_FALSE(WasRaised(SaveAlert::UNREADABLE));
}

TEST_F(SaveSafeguardTest, AStoreThatCannotKeepChangesStillShowsTheWorldAndSaysSo) {
    struct Case {
        std::string name;
        bool refuseFromStart;
    };
    // Both cases end with a store that refuses. They differ in whether it already does so while
    // the game starts, and that decides when the alert comes.
    for (const Case& c : {Case{"refused from the start", true}, Case{"refused during play", false}}) {
        SCOPED_TRACE(c.name);
        SaveFixture fixture;
        fixture.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
        // The save has to go in before RefuseChanges, or the store would turn it away as well.
        fixture.prefs->SetString("SaveFile", GOOD_SAVE);
        fixture.prefs->RefuseChanges(c.refuseFromStart);
        ASSERT_TRUE(fixture.StartGame());
        EXPECT_EQ(World::Instance()->ExperienceLevel, 6) << "the player's world shows";
        // Nothing has been refused yet in the second case, so the alert must be absent there; in
        // the first it has to come from the start-up alone.
        EXPECT_EQ(WasRaised(SaveAlert::CANNOT_SAVE), c.refuseFromStart);
        // Set before the quit so that the autosave meets a refusing store in both cases.
        fixture.prefs->RefuseChanges(true);
        fixture.runtime->Quit();
        EXPECT_TRUE(WasRaised(SaveAlert::CANNOT_SAVE));
        // Refused writes must leave the earlier text whole.
        EXPECT_EQ(fixture.prefs->GetString("SaveFile"), GOOD_SAVE);
        EXPECT_FALSE(fixture.prefs->HasKey("SaveFile.backup")) << "a readable save is not copied";
    }
}

TEST_F(SaveSafeguardTest, AStoreThatBeganAfreshSaysTheSaveCouldNotBeReadAndSavesFromNowOn) {
    // No save is stored here. The mark alone tells the start-up that the store was begun anew, and
    // the player hears of it although there is no text to fail on.
    t.prefs->MarkStartedAfresh();
    StartAndQuit();
    EXPECT_TRUE(WasRaised(SaveAlert::UNREADABLE));
    EXPECT_FALSE(WasRaised(SaveAlert::CANNOT_SAVE));
    EXPECT_NO_THROW(Serialization::DeserializeSnapshot(t.prefs->GetString("SaveFile")));
}

TEST_F(SaveSafeguardTest, AHalfLinkedWorldNeverOverwritesTheGoodSave) {
    t.prefs->SetString("SaveFile", GOOD_SAVE);
    // Has to be added before the start, as the signal is sent during it. The exception comes when
    // the world is already there but its start-up is not finished, which is the half-linked state
    // this test is about.
    EventBus::GameInitializedSignal.AddListener([] { throw std::runtime_error("a view went missing"); });
    StartAndQuit();
    EXPECT_EQ(World::Instance()->ExperienceLevel, 6);
    const auto& ids = Serialization::BlockingIds();
    // The id in this list is what holds back the autosave at quit. Without it the world would be
    // written over GOOD_SAVE.
    EXPECT_NE(std::find(ids.begin(), ids.end(), Serialization::HALF_LINKED_ID), ids.end());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "saving is off until the game quits"));
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "a view went missing"));
    EXPECT_EQ(t.prefs->GetString("SaveFile"), GOOD_SAVE);
    EXPECT_TRUE(WasRaised(SaveAlert::CANNOT_SAVE));
}

TEST(SaveAlertTest, AlertsWaitForAScreenAndFollowOneAnother) {
    // Alerts are kept in static state, so those of earlier tests have to go first; the same call
    // at the end spares the tests that follow.
    Serialization::ResetForRestart();
    std::vector<std::string> shown;
    std::function<void()> close;
    bool screen = false;
    // Returning false means that there is no screen and the alert has to wait; true means it is
    // shown and the next one waits until closed is called. The test stores that callback to close
    // the alert when it likes.
    SaveAlert::Show = [&](const std::string& terms, std::function<void()> closed) {
        if (!screen) return false;
        shown.push_back(terms);
        close = std::move(closed);
        return true;
    };
    SaveAlert::Raise(SaveAlert::NEWER_VERSION);
    SaveAlert::Raise(SaveAlert::CANNOT_SAVE);
    // Raised a second time while the first is still waiting; it must not lead to a third screen.
    SaveAlert::Raise(SaveAlert::NEWER_VERSION);
    EXPECT_TRUE(shown.empty()) << "no screen yet";
    screen = true;
    // Two alerts are waiting, but one is shown, since the first has not been closed.
    SaveAlert::ShowPending();
    EXPECT_EQ(shown, std::vector<std::string>{SaveAlert::NEWER_VERSION});
    // Closing brings up the next alert by itself, without another call of ShowPending.
    close();
    EXPECT_EQ(shown, (std::vector<std::string>{SaveAlert::NEWER_VERSION, SaveAlert::CANNOT_SAVE}));
    close();
    EXPECT_EQ(shown.size(), 2u) << "each alert once a run";
    // The function refers to local variables of this test, so it has to be taken out before they
    // end.
    SaveAlert::Show = nullptr;
    Serialization::ResetForRestart();
}

}  // namespace

namespace {

using namespace canopy;
using namespace save_testing;

// A saved area of one entity; its type guids may name assets that are gone.
std::string SaveWithEntity(const std::string& entity) {
    // The area carries the guid of the ForestView in the Area1 scene, so the saved area and the
    // scene's view belong together.
    return std::string(R"({"World":{"ExperienceLevel":6,"forests":[{"$type":"Canopy.Forest, Canopy","Guid":")") +
           guids::AREA + R"(","entities":[)" + entity + R"(]}]},"MigrationVersion":9})";
}

TEST(SaveSafeguardLinkTest, AGridEntityWhoseTypeIsGoneIsDroppedWithAWarning) {
    struct Case {
        std::string name;
        std::string entity;
    };
    // The guids that start with gone- match no asset of the fixture. The shared start lets one
    // search at the end find any of them, the job's included.
    const std::vector<Case> cases = {
        {"a tree", R"({"$type":"Canopy.TreeEntity, Canopy","EntityType":"gone-tree","Type":"gone-tree",)"
                   R"("CellPosition":{"x":1,"y":1},"Water":3})"},
        {"a tree with a running job",
         R"({"$type":"Canopy.TreeEntity, Canopy","EntityType":"gone-tree","CurrentJob":{"$id":"9","$type":"Canopy.Job, Canopy",)"
         R"("Type":"gone-job","DurationLeft":5},"Type":"gone-tree","CellPosition":{"x":1,"y":0}})"},
        {"an obstacle", R"({"$type":"Canopy.DestructableEntity, Canopy","EntityType":"gone-rock","Type":"gone-rock",)"
                        R"("CellPosition":{"x":2,"y":1}})"},
        {"a hole", R"({"$type":"Canopy.HoleEntity, Canopy","EntityType":"gone-hole","CellPosition":{"x":0,"y":1}})"},
    };
    // A character working on the tree shares its job.
    const std::string worker = R"(,"characters":[{"$type":"Canopy.Character, Canopy","Type":")" +
                               std::string(guids::MARAJA) + R"(","Job":{"$ref":"9"}}])";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFixture t;
        t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true);
        std::string save = SaveWithEntity(c.entity);
        // The worker refers to job 9, which only the second case defines. In the other cases the
        // reference would lead nowhere, so it is added just where the entity has an id.
        if (c.entity.find("\"$id\"") != std::string::npos) save.insert(save.find("]}]}") + 4, worker);
        // The 20 characters are the whole text from the opening quote to the 9. Version 0 makes
        // this an old save, below the 9 that the game writes.
        save.replace(save.find("\"MigrationVersion\":9"), 20, "\"MigrationVersion\":0");
        t.prefs->SetString("SaveFile", save);
        // Created before the start, because the messages about missing assets come while the save
        // is loaded.
        engine::MemoryLogSink sink;
        ASSERT_TRUE(t.StartGame());
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "with guid gone-")) << "the missing asset is named";
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "has no type and was removed from the snapshot"));
        const World& world = *World::Instance();
        EXPECT_EQ(world.ExperienceLevel, 6) << "the rest of the save is played";
        for (const auto& forest : world.Forests())
            for (const auto& entity : forest->Entities()) EXPECT_NE(entity->EntityType, nullptr);
        t.runtime->Quit();
        // Searches the whole text, so a type or job left behind in another place, such as a
        // character, would be found too.
        EXPECT_EQ(t.prefs->GetString("SaveFile").find("gone-"), std::string::npos) << "saved without it";
    }
}

}  // namespace

namespace {

using namespace canopy;
using namespace save_testing;

TEST(SaveSafeguardNumberTest, TimersThatAreNotFiniteReadAsZeroAndAreNeverWrittenBack) {
    // JSON has no literals for these values, so they appear as strings and carry their own quotes.
    for (const char* value : {"\"NaN\"", "\"Infinity\"", "\"-Infinity\""}) {
        SCOPED_TRACE(value);
        SaveFixture t;
        const std::string save = std::string(R"({"World":{"ExperienceLevel":4,"Stats":{"SecondsPlayedInGame":)") +
                                 value + R"(}},"MigrationVersion":9})";
        engine::MemoryLogSink sink;
        const auto snapshot = Serialization::DeserializeSnapshot(save);
        EXPECT_EQ(snapshot->World->ExperienceLevel, 4) << "the save is not refused";
        EXPECT_EQ(snapshot->World->Stats.SecondsPlayedInGame, 0.0f);
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "as 0"));
        // The read has already put 0 in place of its bad value, so a new one is set in memory to
        // test the writer by itself.
        snapshot->World->Stats.SecondsPlayedTotal = std::numeric_limits<float>::quiet_NaN();
        const std::string written = Serialization::Serialize(*snapshot);
        // Neither word may appear, or the next read would have to replace a value again. The
        // search for Infinity covers the negative one too.
        EXPECT_EQ(written.find("NaN"), std::string::npos);
        EXPECT_EQ(written.find("Infinity"), std::string::npos);
    }
}

// One number beyond its member's range keeps the rest of the save: it is
// read as the nearest value the game can play with, and a warning says so.
TEST(SaveSafeguardNumberTest, ANumberOutOfItsRangeIsKeptNearestWithAWarning) {
    // The member pointer lets one loop check different int members of World. As an example,
    // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits; the nearest int,
    // 2147483647, is expected instead.
    const struct {
        const char* what;
        const char* world;
        int World::*member;
        int expected;
    } cases[] = {
        {"beyond 32 bits", R"("Experience":4294967296)", &World::Experience, std::numeric_limits<int>::max()},
        {"beyond 64 bits", R"("Experience":123456789012345678901234567890)", &World::Experience,
         std::numeric_limits<int>::max()},
        {"a whole number written large", R"("Experience":1e30)", &World::Experience, std::numeric_limits<int>::max()},
        {"below 32 bits", R"("PendingExperienceLevelIncrease":-4294967296)", &World::PendingExperienceLevelIncrease, 0},
        {"a negative experience", R"("Experience":-40)", &World::Experience, 0},
        {"level zero", R"("ExperienceLevel":0)", &World::ExperienceLevel, 1},
        {"a negative level", R"("ExperienceLevel":-3)", &World::ExperienceLevel, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SaveFixture t;
        engine::MemoryLogSink sink;
        // LatestBugReportNumber is there as a witness: it has to come through although another
        // member of the same object is out of range.
        const std::string save = std::string(R"({"World":{"LatestBugReportNumber":"kept",)") + c.world +
                                 R"(},"MigrationVersion":9})";
        const auto snapshot = Serialization::DeserializeSnapshot(save);
        ASSERT_TRUE(snapshot && snapshot->World) << "the save is not refused";
        // The shared pointer is dereferenced first because it has no ->* operator.
        EXPECT_EQ((*snapshot->World).*c.member, c.expected);
        EXPECT_EQ(snapshot->World->LatestBugReportNumber, "kept") << "the other members are read";
        EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "Save: "));
    }
}

// 1e60 fits a double but is far above the largest float, about 3.4e38, so it would turn into
// infinity. Unlike a whole number, which goes to the nearest limit, a timer then reads as 0.
TEST(SaveSafeguardNumberTest, ATimerTooLargeForItsMemberReadsAsZero) {
    SaveFixture t;
    engine::MemoryLogSink sink;
    const auto snapshot =
        Serialization::DeserializeSnapshot(R"({"World":{"ExperienceLevel":3,"Stats":{"SecondsPlayedInGame":1e60}},"MigrationVersion":9})");
    ASSERT_TRUE(snapshot && snapshot->World);
    EXPECT_EQ(snapshot->World->ExperienceLevel, 3);
    EXPECT_EQ(snapshot->World->Stats.SecondsPlayedInGame, 0.0f);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "as 0"));
}

}  // namespace
