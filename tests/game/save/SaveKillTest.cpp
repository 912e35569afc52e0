// A save cut short by the process being killed leaves the old save or the
// new one, never a broken one: a child process plays and saves in a loop
// into a real preferences file, and is killed at random moments.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/core/startup/GameTypes.h"
#include "game/save/Serialization.h"
#include "tests/game/save/SaveFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using namespace canopy;
using namespace save_testing;

class QuietLog : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

// The child: starts the game on the preferences file, then saves again and
// again, one more experience point and a few more keys each time, and
// reports every save that returned.
[[noreturn]] void PlayAndSave(SaveFixture& t, const std::filesystem::path& file, int reportFd) {
    QuietLog quiet;
    engine::Log::AddSink(&quiet);
    try {
        testing_support::ResetGameGlobals();
        engine::RuntimeOptions options;
        options.contentRoot = t.content_.Path();
        options.clock = t.clock;
        options.preferences = std::make_shared<engine::SqlitePreferences>(file);
        options.sceneSource = [table = t.scenes](const std::string& name) -> std::optional<nlohmann::json> {
            const auto found = table->find(name);
            if (found == table->end()) return std::nullopt;
            return found->second;
        };
        engine::Runtime runtime(options);
        RegisterGameTypes(runtime);
        runtime.Scenes().LoadSceneAsync("Startup");
        for (int i = 0; i < 1000 && !GameInitializer::IsGameLoaded(); ++i) runtime.RunFrame(1.0f / 60.0f);
        World& world = *World::Instance();
        for (int round = 0;; ++round) {
            ++world.Experience;
            for (int k = 0; k < 40; ++k)
                world.Progression.SetKey(ProgressionKey("key-" + std::to_string(world.Experience) + "-" + std::to_string(k)));
            Serialization::Save();
            const int saved = world.Experience;
            if (write(reportFd, &saved, sizeof saved) != sizeof saved) break;
        }
    } catch (...) {
    }
    _exit(3);
}

TEST(SaveKillTest, AKilledSaveLeavesTheOldOrTheNewSave) {
    SaveFixture t;
    t.AddGameScenes();
    const std::filesystem::path file = t.content_.Path() / "data" / "preferences.db";
    std::mt19937 random(20260314);
    std::uniform_int_distribution<int> delayMs(0, 20);
    int onDisk = 0;
    int savesSeen = 0;

    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const testing_support::KilledChild run = testing_support::RunAndKill(
            [&](int reportFd) { PlayAndSave(t, file, reportFd); }, std::chrono::milliseconds(delayMs(random)));
        ASSERT_TRUE(run.forked);
        ASSERT_TRUE(run.killedBySignal) << "the child ran until it was killed";
        const int reported = run.lastReport.value_or(onDisk);

        engine::SqlitePreferences prefs(file);
        ASSERT_TRUE(prefs.IsPersistent());
        if (!prefs.HasKey("SaveFile")) {
            EXPECT_EQ(onDisk, 0) << "once written, a save never goes away";
            continue;
        }
        std::shared_ptr<Snapshot> snapshot;
        ASSERT_NO_THROW(snapshot = Serialization::DeserializeSnapshot(prefs.GetString("SaveFile")));
        const World& world = *snapshot->World;
        // The last save that returned, or the one in flight when the kill came.
        EXPECT_GE(world.Experience, reported);
        EXPECT_LE(world.Experience, reported + 1);
        EXPECT_GE(world.Experience, onDisk);
        EXPECT_EQ(world.Progression.Keys().size(), static_cast<std::size_t>(world.Experience) * 40);
        ASSERT_EQ(world.Forests().size(), 1u);
        EXPECT_EQ(world.Forests()[0]->Entities().size(), 2u);
        if (world.Experience > onDisk) ++savesSeen;
        onDisk = world.Experience;
    }
    // A sanitizer build saves more slowly; a few kills during saves prove the point.
    EXPECT_GT(savesSeen, 3) << "the kills came while the game was saving";
}

}  // namespace
