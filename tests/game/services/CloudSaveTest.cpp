/*
 * Checks the running total of bought hard currency that CloudSave keeps outside the world, and how
 * a new world gets it back. Purchases add to the total, and HardCurrencyRestore pays the amount
 * still to be restored into the world's Suns and sets a flag there. The two figures are separate:
 * a purchase raises the total, a restore leaves it alone. The last test leaves CloudSave's methods
 * aside and works on LocalCloudStore and its file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "game/services/CloudSave.h"
#include "game/services/LocalCloudStore.h"
#include "game/states/HardCurrencyRestore.h"
#include "game/world/World.h"
#include "tests/game/services/PurchaseFixture.h"

namespace {

using canopy::CloudSave;
using canopy::ProductID;
using purchase_testing::PurchaseFixture;

class CloudSaveTest : public ::testing::Test, protected PurchaseFixture {
protected:
    // A fresh world, as a reset or a new device makes.
    void NewWorld() {
        // Only the world is replaced; the cloud record stays, which is what lets a test look at a
        // restore into an empty world.
        world = std::make_shared<canopy::World>("", std::vector<std::shared_ptr<canopy::Forest>>{},
                                                std::vector<std::shared_ptr<canopy::StaticEntity>>{});
        canopy::World::SetInstance(world);
    }
};

TEST_F(CloudSaveTest, HundredThenTwoHundredFiftyBoughtGiveThreeHundredFiftyAndANewWorldRestoresThemOnce) {
    AddResource("IAPLibrary", {{"$type", "IAPLibrary"},
                               {"guid", "eeeeeeee-0000-4000-8000-000000000002"},
                               {"iaps",
                                {{{"ProductID", "hard_currency_small"}, {"Suns", 100}},
                                 {{"ProductID", "hard_currency_medium"}, {"Suns", 250}}}}});
    Start();
    engine::MemoryLogSink log;
    for (const ProductID pack : {ProductID::hard_currency_small, ProductID::hard_currency_medium}) {
        service->Purchase(pack, {}, {});
        store->CompleteNext();
    }
    EXPECT_EQ(CloudTotal(), 350);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Cloudsave: Hard currency added (250). Now has a total of 350"));

    NewWorld();
    EXPECT_EQ(Suns(), 0);
    canopy::HardCurrencyRestore::Request();
    EXPECT_EQ(Suns(), 350);
    EXPECT_TRUE(world->HasRestoredHardCurrency);
    EXPECT_EQ(CloudSave::HardCurrencyToRestore(), 0);
    canopy::HardCurrencyRestore::Request();
    EXPECT_EQ(Suns(), 350) << "restored once";
    EXPECT_EQ(CloudTotal(), 350) << "a restore is not a purchase";
}

TEST_F(CloudSaveTest, APackBoughtIntoANewWorldBeforeItsRestoreIsNotRestoredAgain) {
    CloudSave::SetHardCurrencyToRestore(350);
    store->Deliver("hard_currency_small");
    // Start takes in the pack delivered before it: the total becomes 350 + 100 = 450, but only 350
    // is left to restore. Paying out the whole total would leave 100 + 450 = 550 Suns.
    Start();
    EXPECT_EQ(CloudTotal(), 450);
    EXPECT_EQ(Suns(), 100);
    canopy::HardCurrencyRestore::Request();
    EXPECT_EQ(Suns(), 450) << "the 350 bought elsewhere, the 100 bought here once";
}

TEST_F(CloudSaveTest, APurchaseDeliveredTwiceIsCountedOnce) {
    EXPECT_TRUE(cloud->AddLongOnce(CloudSave::CLOUD_HARD_CURRENCY_KEY, 100, "t1"));
    EXPECT_FALSE(cloud->AddLongOnce(CloudSave::CLOUD_HARD_CURRENCY_KEY, 100, "t1"));
    CloudSave::AddHardCurrency(100, "t1");
    CloudSave::AddHardCurrency(30, "");
    CloudSave::AddHardCurrency(30, "");
    // 100 from the first t1, nothing for its two repeats, and 30 twice: 160. CloudSave and the
    // direct store call share the memory of used ids, yet the last two calls both count although
    // their ids are equal.
    EXPECT_EQ(CloudTotal(), 160);
}

TEST_F(CloudSaveTest, WritesAndTheRestoreWaitForTheRecordToStart) {
    std::vector<std::function<void()>> events;
    // Collecting events instead of running them holds the store in its starting phase until the
    // test plays them back.
    cloud = std::make_shared<canopy::LocalCloudStore>(std::filesystem::path(),
                                                      [&](std::function<void()> event) { events.push_back(event); });
    // The fixture has initialised CloudSave already, and a further Initialize would be halted
    // without this reset.
    CloudSave::ResetForRestart();
    CloudSave::UseStore(cloud);
    CloudSave::Initialize();
    CloudSave::AddHardCurrency(100, "t1");
    canopy::HardCurrencyRestore::Request();
    EXPECT_FALSE(CloudSave::IsInitialized());
    EXPECT_EQ(CloudTotal(), 0);
    EXPECT_FALSE(world->HasRestoredHardCurrency) << "nothing read as a total of nothing";

    // Iterates over a copy, because an event may queue another one, and growing the vector would
    // invalidate the loop's iterators. The purchase and the restore held back above both take
    // effect during these events.
    for (const auto& event : std::vector<std::function<void()>>(events)) event();
    EXPECT_TRUE(CloudSave::IsInitialized());
    EXPECT_EQ(CloudTotal(), 100);
    EXPECT_TRUE(world->HasRestoredHardCurrency);
    EXPECT_EQ(Suns(), 100);
}

TEST_F(CloudSaveTest, TheTotalIsReadAsAnAmountTheGameCanPay) {
    struct TotalCase {
        std::int64_t total;
        int restored;
    };
    // Amounts below 0 become 0 and those above the int range become its maximum. A plain cut to 32
    // bits would turn 2^40 into 0.
    const TotalCase cases[] = {{350, 350},
                               {0, 0},
                               {-40, 0},
                               {std::int64_t{1} << 40, std::numeric_limits<int>::max()},
                               {std::numeric_limits<std::int64_t>::min(), 0}};
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(c.total);
        // The restored flag belongs to the world, so each case needs one that has not had its
        // restore.
        NewWorld();
        cloud->SetLong(CloudSave::CLOUD_HARD_CURRENCY_KEY, c.total);
        EXPECT_EQ(CloudSave::HardCurrencyToRestore(), c.restored);
        canopy::HardCurrencyRestore::Request();
        EXPECT_TRUE(world->HasRestoredHardCurrency) << "a total of 0 sets the flag too";
    }
}

TEST_F(CloudSaveTest, AnAmountOfNothingOrLessIsNotAdded) {
    engine::MemoryLogSink log;
    CloudSave::AddHardCurrency(0);
    CloudSave::AddHardCurrency(-25);
    EXPECT_EQ(CloudTotal(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST_F(CloudSaveTest, ASecondInitializeIsHalted) {
    engine::MemoryLogSink log;
    CloudSave::Initialize();
    EXPECT_TRUE(log.Contains("Cloudsave.Initialize halted because it was already initialized or was initializing"));
}

TEST(LocalCloudStoreTest, KeepsTheTotalInItsFileAndTellsOfChangesMadeOutside) {
    testing_support::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "cloud.db";
    const auto atOnce = [](std::function<void()> event) { event(); };
    canopy::LocalCloudStore device(file, atOnce);
    std::vector<std::string> changed;
    std::vector<bool> synchronised;
    device.Initialize({[](bool) {}, [&](bool success) { synchronised.push_back(success); },
                       [&](canopy::CloudChangeReason, const std::vector<std::string>& keys) { changed = keys; }});
    ASSERT_TRUE(device.IsInitialized());
    {
        // A second store on the same file plays the outside writer. It writes through its own
        // object, and device learns of the 90 through the Synchronize call after this block.
        canopy::LocalCloudStore other(file, atOnce);
        other.Initialize({});
        other.SetLong("TotalHardCurrencyBought", 90);
    }
    device.Synchronize();
    EXPECT_EQ(changed, std::vector<std::string>{"TotalHardCurrencyBought"});
    EXPECT_EQ(synchronised, std::vector<bool>{true});
    EXPECT_EQ(device.GetLong("TotalHardCurrencyBought"), 90);
    EXPECT_EQ(device.GetLong("NeverWritten"), 0);
}

}  // namespace
