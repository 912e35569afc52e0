/*
 * Builds what a purchase passes through, from the scripted store to the player's inventory and the
 * cloud record. The constructor makes the world, the pack library and the cloud store before the
 * service, and a test then calls Start when it wants the service running. Suns and CloudTotal read
 * the two places where a purchase can show, and the save counter and flag tell how saving went.
 */
#pragma once
// A world with the five packs, a cloud record in memory, the scripted store
// and the purchase service over it, whose saves the test can refuse.

#include <memory>
#include <string>
#include <vector>

#include "game/economy/ItemType.h"
#include "game/services/CloudSave.h"
#include "game/services/LocalCloudStore.h"
#include "game/services/StoreIAPService.h"
#include "game/world/World.h"
#include "support/FakeStoreBackend.h"
#include "support/WorldFixture.h"

namespace purchase_testing {

struct PurchaseFixture : testing_support::WorldFixture {
    PurchaseFixture() {
        MakeWorld(2, 2);
        AddResource("IAPLibrary", {{"$type", "IAPLibrary"},
                                   {"guid", "eeeeeeee-0000-4000-8000-000000000001"},
                                   {"iaps",
                                    {{{"ProductID", "hard_currency_extra_small"}, {"Suns", 30}, {"RealLifeTrees", 0.5}},
                                     {{"ProductID", "hard_currency_small"}, {"Suns", 100}, {"RealLifeTrees", 1}},
                                     {{"ProductID", "hard_currency_medium"}, {"Suns", 250}, {"RealLifeTrees", 2.5}},
                                     {{"ProductID", "hard_currency_large"}, {"Suns", 600}, {"RealLifeTrees", 5}}}}});
        // The callback runs each event at once on the calling thread, so a test sees cloud changes
        // without pumping a queue.
        cloud = std::make_shared<canopy::LocalCloudStore>(std::filesystem::path(),
                                                          [](std::function<void()> event) { event(); });
        // The store is set before Initialize so that CloudSave starts on this one.
        canopy::CloudSave::UseStore(cloud);
        canopy::CloudSave::Initialize();
        store = std::make_shared<testing_support::FakeStoreBackend>();
        // The service calls this to save. It captures the fixture's address, so the fixture must
        // not be copied or moved, and it counts refused saves as well as good ones.
        service = std::make_shared<canopy::StoreIAPService>(store, [this] {
            ++saves;
            return savesWrite;
        });
    }

    // Starts the service with a world to grant into.
    void Start() {
        // The game is marked as loaded before the service starts, so purchases reported during
        // Initialize already find it so.
        service->SetGameLoaded(true);
        service->Initialize();
    }

    int Suns() const { return world->Inventory.GetAmount(canopy::ItemType::HardCurrency()); }
    // The total kept in the cloud, stored apart from the inventory that Suns reads.
    long long CloudTotal() const { return cloud->GetLong(canopy::CloudSave::CLOUD_HARD_CURRENCY_KEY); }

    std::shared_ptr<canopy::LocalCloudStore> cloud;
    std::shared_ptr<testing_support::FakeStoreBackend> store;
    std::shared_ptr<canopy::StoreIAPService> service;
    int saves = 0;
    // Read at each save, so a test can set it to false midway and back to true to let a later save
    // succeed.
    bool savesWrite = true;
};

}  // namespace purchase_testing
