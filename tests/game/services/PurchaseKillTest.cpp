// A purchase cut short by the process being killed, between the store's
// answer, the grant, the save and the confirmation, is never lost and never
// paid twice: a child process buys in a loop from the sandbox store into real
// files and is killed at random moments; the next start gets what the store
// still holds.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferences.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/GameTypes.h"
#include "game/economy/ItemType.h"
#include "game/save/Serialization.h"
#include "game/save/Snapshot.h"
#include "game/services/CloudSave.h"
#include "game/services/InAppPurchasing.h"
#include "game/services/LocalCloudStore.h"
#include "game/services/SandboxStoreBackend.h"
#include "tests/game/save/SaveFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using namespace canopy;
using namespace save_testing;

// Suns that the test's IAPLibrary entry gives for the small pack. Each expected balance below is
// the starting amount plus a multiple of it.
constexpr int PACK = 100;

class QuietLog : public engine::LogSink {
public:
    void Write(const engine::LogEntry&) override {}
};

struct Files {
    std::filesystem::path folder;
    std::filesystem::path Prefs() const { return folder / "preferences.db"; }
    std::filesystem::path Store() const { return folder / SandboxStoreBackend::STORE_FILE; }
};

// Starts the game on the files; the store delivers what it still holds.
void StartGame(SaveFixture& t, const Files& files, std::unique_ptr<engine::Runtime>& runtime) {
    // The store service, the cloud folder and the world are reached through globals, so a start
    // clears them first and takes its state from the files alone.
    testing_support::ResetGameGlobals();
    // The store backend and the cloud folder are set before the runtime runs its first frame, so
    // that startup already finds them pointing at these files.
    InAppPurchasing::UseBackend(std::make_shared<SandboxStoreBackend>(files.Store()));
    CloudSave::SetDataFolder(files.folder);
    engine::RuntimeOptions options;
    options.contentRoot = t.content_.Path();
    options.clock = t.clock;
    options.preferences = std::make_shared<engine::SqlitePreferences>(files.Prefs());
    // Captures a copy of the scene table's pointer, not of the fixture. A name that is not in the
    // table gives nullopt.
    options.sceneSource = [table = t.scenes](const std::string& name) -> std::optional<nlohmann::json> {
        const auto found = table->find(name);
        if (found == table->end()) return std::nullopt;
        return found->second;
    };
    runtime = std::make_unique<engine::Runtime>(options);
    RegisterGameTypes(*runtime);
    runtime->Scenes().LoadSceneAsync("Startup");
    // Loading is spread over frames. The limit of 1000 frames, about 16.7 seconds of game time,
    // ends the loop even when the load never finishes.
    for (int i = 0; i < 1000 && !GameInitializer::IsGameLoaded(); ++i) runtime->RunFrame(1.0f / 60.0f);
    runtime->RunFrame(1.0f / 60.0f);
}

// The child: buys the small pack again and again, and reports each purchase
// whose success callback ran.
[[noreturn]] void BuyAndBuy(SaveFixture& t, const Files& files, int reportFd) {
    QuietLog quiet;
    engine::Log::AddSink(&quiet);
    try {
        std::unique_ptr<engine::Runtime> runtime;
        StartGame(t, files, runtime);
        for (int bought = 1;; ++bought) {
            InAppPurchasing::Service().Purchase(ProductID::hard_currency_small, {}, {});
            // The count goes out only after Purchase has returned. A short or failed write leaves
            // the loop and so ends at the _exit below.
            if (write(reportFd, &bought, sizeof bought) != sizeof bought) break;
        }
    } catch (...) {
    }
    // _exit skips the exit handlers and static destructors that the child shares with the test
    // process. A child that gets here has ended by itself, not by a signal, so the parent's
    // killedBySignal check fails.
    _exit(3);
}

// The defaults, no suns and no ids, also describe a child that was killed before its first save.
struct Saved {
    int suns = 0;
    std::vector<std::string> granted;
};

// Reads the save straight from the preferences without starting the game, so no delivery from the
// store can change the state under test.
Saved ReadSave(const Files& files) {
    engine::SqlitePreferences prefs(files.Prefs());
    Saved saved;
    if (!prefs.HasKey("SaveFile")) return saved;
    const std::shared_ptr<Snapshot> snapshot = Serialization::DeserializeSnapshot(prefs.GetString("SaveFile"));
    saved.granted = snapshot->World->GrantedTransactionIds;
    saved.suns = snapshot->World->Inventory.GetAmount(ItemType::HardCurrency());
    return saved;
}

// The cloud store hands its events to a runner that calls them at once, so the total can be read
// without a running frame loop.
std::int64_t CloudTotal(const Files& files) {
    LocalCloudStore cloud(files.folder / CloudSave::STORE_FILE, [](std::function<void()> event) { event(); });
    cloud.Initialize({});
    return cloud.GetLong(CloudSave::CLOUD_HARD_CURRENCY_KEY);
}

// All 30 rounds use the same files, so each child starts from whatever the killed one before it
// left behind. After each kill the save and the store file are compared; the last start then has
// to bring both to the same number of purchases.
TEST(PurchaseKillTest, AKillBetweenGrantAndConfirmationNeverLosesOrDoublesAPack) {
    SaveFixture t;
    t.AddGameScenes();
    t.AddResource("IAPLibrary", {{"$type", "IAPLibrary"},
                                 {"guid", "abababab-0000-4000-8000-000000000003"},
                                 {"iaps", {{{"ProductID", "hard_currency_small"}, {"Suns", PACK}}}}});
    const Files files{t.content_.Path() / "data"};
    // The fixed seed repeats the series of delays, though where in a purchase a kill lands still
    // depends on the machine's timing.
    std::mt19937 random(20261228);
    std::uniform_int_distribution<int> delayMs(0, 80);
    // Minus one means not yet known; the first round works it out from the save.
    int startSuns = -1;
    int unsettled = 0;

    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const testing_support::KilledChild run = testing_support::RunAndKill(
            [&](int reportFd) { BuyAndBuy(t, files, reportFd); }, std::chrono::milliseconds(delayMs(random)));
        ASSERT_TRUE(run.forked);
        ASSERT_TRUE(run.killedBySignal) << "the child ran until it was killed";

        const Saved saved = ReadSave(files);
        const std::set<std::string> unique(saved.granted.begin(), saved.granted.end());
        // The set drops repeated ids, so equal sizes mean that no id occurs twice.
        ASSERT_EQ(unique.size(), saved.granted.size()) << "no transaction granted twice";
        // Takes the paid packs off the saved balance: 250 suns with two granted ids would give a
        // start of 50. Later rounds are held to this value.
        if (startSuns < 0) startSuns = saved.suns - PACK * static_cast<int>(saved.granted.size());
        EXPECT_EQ(saved.suns, startSuns + PACK * static_cast<int>(saved.granted.size()));

        // The store lets a purchase go only once its grant is on disk.
        SandboxStoreBackend store(files.Store());
        // Checked in this direction only: a kill after the save but before the confirmation
        // rightly leaves a granted id that the store has not confirmed.
        for (const StoreProduct& confirmed : store.Confirmed())
            EXPECT_TRUE(unique.contains(confirmed.TransactionId)) << confirmed.TransactionId;
        const std::size_t known = store.Confirmed().size() + store.Unconfirmed().size();
        EXPECT_LE(saved.granted.size(), known) << "nothing granted that the store did not sell";
        // Counts the rounds that left work for the next start. Without such rounds the test would
        // not have reached the gap it is about.
        if (!store.Unconfirmed().empty()) ++unsettled;
    }

    // A last start without a kill settles every purchase the store holds.
    std::unique_ptr<engine::Runtime> runtime;
    // Runs in the test process itself. Purchases still unconfirmed are delivered again here; those
    // whose id is already in the save must be confirmed without a second payment.
    StartGame(t, files, runtime);
    World& world = *World::Instance();
    SandboxStoreBackend store(files.Store());
    const int purchases = static_cast<int>(store.Confirmed().size() + store.Unconfirmed().size());
    EXPECT_GT(purchases, 30) << "the child bought before each kill";
    EXPECT_GT(unsettled, 2) << "kills came between a purchase and its confirmation";
    EXPECT_EQ(store.Unconfirmed().size(), 0u);
    EXPECT_EQ(static_cast<int>(world.GrantedTransactionIds.size()), purchases);
    EXPECT_EQ(world.Inventory.GetAmount(ItemType::HardCurrency()), startSuns + PACK * purchases);
    // The game goes away before CloudTotal opens a second LocalCloudStore on the same file. The
    // cloud counts bought suns only, so startSuns is not part of the expected total.
    runtime.reset();
    EXPECT_EQ(CloudTotal(files), PACK * purchases);
    testing_support::ResetGameGlobals();
}

}  // namespace
