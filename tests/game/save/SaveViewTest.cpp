/*
 * Runs a game against a hand-set clock and checks when it saves (on the interval, on pause, on
 * quit) and how much play time a resume adds. Start boots the game, then deletes the save key and
 * keeps the last save's stamp, so a key that shows up later proves a new write. Tests then move
 * the clock and step frames, or pause and resume. Blocked ids live in Serialization rather than in
 * the fixture, so TearDown clears them for the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/save/SaveView.h"
#include "game/save/Serialization.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using namespace canopy;
using namespace save_testing;

class SaveViewTest : public ::testing::Test {
protected:
    void SetUp() override { t.AddGameScenes({{guids::HUT_VIEW, guids::HUT}}, true); }
    void TearDown() override {
        while (!Serialization::BlockingIds().empty()) Serialization::Unblock(Serialization::BlockingIds().front());
    }

    // Starts the game; returns with no save written yet.
    void Start() {
        ASSERT_TRUE(t.StartGame());
        ASSERT_NE(t.runtime->FindObjectOfType<SaveView>(), nullptr);
        t.prefs->DeleteKey("SaveFile");
        // Deleting the key does not touch this stamp, so the interval still counts from it.
        lastSave = World::Instance()->LastSaveTimeStamp;
    }
    bool Saved() const { return t.prefs->HasKey("SaveFile"); }
    float PlayedTotal() const { return World::Instance()->Stats.SecondsPlayedTotal; }

    SaveFixture t;
    engine::DateTime lastSave;
};

TEST_F(SaveViewTest, SavesOnceTheIntervalHasPassedSinceTheLastSave) {
    Start();
    // Three frames at 29.9 s write nothing and one at 30.0 s does: the clock decides, not the
    // frame count, and the bound itself counts as due.
    t.clock->SetUtc(lastSave.AddSeconds(29.9));
    t.Frames(3);
    EXPECT_FALSE(Saved());
    t.clock->SetUtc(lastSave.AddSeconds(30.0));
    t.Frames(1);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(World::Instance()->LastSaveTimeStamp, t.clock->UtcNow());
    t.prefs->DeleteKey("SaveFile");
    t.Frames(5);
    EXPECT_FALSE(Saved()) << "the next one is 30 seconds later";
}

TEST_F(SaveViewTest, ARefusedAutosaveIsTriedAgainEveryFrame) {
    Start();
    Serialization::Block(Serialization::DIALOG_RUNNING_ID);
    // 45 s is past the interval. The refusal leaves the save due, so one frame after the unblock
    // is enough, with no new wait.
    t.clock->Advance(45.0);
    t.Frames(10);
    EXPECT_FALSE(Saved());
    Serialization::Unblock(Serialization::DIALOG_RUNNING_ID);
    t.Frames(1);
    EXPECT_TRUE(Saved());
}

TEST_F(SaveViewTest, AClockSetBackDoesNotStopTheAutosave) {
    Start();
    // The elapsed time is now about minus a day. Compared with 30 alone it would stay too small
    // until the clock caught up.
    t.clock->Advance(-86400.0);
    t.Frames(1);
    ASSERT_TRUE(Saved()) << "the last save lies in the future: save now rather than in a day";
    EXPECT_EQ(World::Instance()->LastSaveTimeStamp, t.clock->UtcNow());
}

TEST_F(SaveViewTest, PausingSavesAndResumingTicksThePausedSpan) {
    Start();
    // 10 s is short of the interval, so the save below comes from the pause.
    t.clock->Advance(10.0);
    t.runtime->SetPaused(true);
    ASSERT_TRUE(Saved());
    EXPECT_EQ(World::Instance()->LastSaveTimeStamp, t.clock->UtcNow());
    // Read after pausing, so the difference holds what the resume adds.
    const float before = PlayedTotal();
    t.clock->Advance(100.0);
    t.runtime->SetPaused(false);
    EXPECT_NEAR(PlayedTotal() - before, 100.0f, 1e-3f);
}

TEST_F(SaveViewTest, AResumeAfterARefusedPauseSaveTicksOnlyThePause) {
    Start();
    // Played for 20 s since the last save; the frames ticked that time.
    t.clock->Advance(20.0);
    Serialization::Block(Serialization::DIALOG_RUNNING_ID);
    t.runtime->SetPaused(true);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(World::Instance()->LastSaveTimeStamp, lastSave);
    const float before = PlayedTotal();
    t.clock->Advance(100.0);
    t.runtime->SetPaused(false);
    EXPECT_NEAR(PlayedTotal() - before, 100.0f, 1e-3f) << "not the 120 s since the last save";
}

TEST_F(SaveViewTest, AResumeWithAClockSetBackTicksNothing) {
    Start();
    t.runtime->SetPaused(true);
    const float before = PlayedTotal();
    // The paused span is -500 s; it must not be taken off the total.
    t.clock->Advance(-500.0);
    t.runtime->SetPaused(false);
    EXPECT_EQ(PlayedTotal(), before);
}

TEST_F(SaveViewTest, AResumeBeforeTheGameIsLoadedTicksNothing) {
    // An autosave that lives from the start: with a saved game the world is
    // installed at once, while its scenes still load.
    t.AddScene("Startup", {{{"name", "GameInitializer"},
                            {"components", {{{"$type", "GameInitializer"}}, {{"$type", "SaveView"}}}}}});
    t.prefs->SetString("SaveFile", R"({"World":{"ExperienceLevel":2}})");
    t.runtime->Scenes().LoadSceneAsync("Startup");
    t.Frames(1);
    ASSERT_TRUE(World::Exists());
    ASSERT_FALSE(GameInitializer::IsGameLoaded());
    const float before = PlayedTotal();
    t.runtime->SetPaused(true);
    t.clock->Advance(300.0);
    t.runtime->SetPaused(false);
    EXPECT_EQ(PlayedTotal(), before);
    EXPECT_EQ(t.prefs->GetString("SaveFile"), R"({"World":{"ExperienceLevel":2}})") << "no save before loading ends";

    // Nor does a resume that follows no pause.
    ASSERT_TRUE(t.FramesUntil([] { return GameInitializer::IsGameLoaded(); }));
    const float loaded = PlayedTotal();
    // The earlier resume used up its pause, so these 300 s have no starting point.
    t.clock->Advance(300.0);
    t.runtime->SetPaused(false);
    EXPECT_EQ(PlayedTotal(), loaded);
}

TEST_F(SaveViewTest, QuittingSaves) {
    Start();
    // Set after Start, so reading 77 back shows that quitting writes the current state.
    World::Instance()->Experience = 77;
    t.runtime->Quit();
    ASSERT_TRUE(Saved());
    EXPECT_EQ(Serialization::DeserializeSnapshot(t.prefs->GetString("SaveFile"))->World->Experience, 77);
}

TEST_F(SaveViewTest, TheIntervalIsAuthored) {
    // Must precede Start, which loads the scene. Saving after 5 s, well under 30, shows the
    // authored value in use.
    t.AddScene("Game", {{{"name", "GameFSM"}, {"components", {{{"$type", "GameFSM"}}}}},
                        {{"name", "SaveView"}, {"components", {{{"$type", "SaveView"}, {"saveInterval", 5}}}}}});
    Start();
    EXPECT_EQ(t.runtime->FindObjectOfType<SaveView>()->saveInterval, 5.0f);
    t.clock->Advance(5.0);
    t.Frames(1);
    EXPECT_TRUE(Saved());
}

}  // namespace
