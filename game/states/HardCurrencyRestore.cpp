/*
 * Pays a world its restorable hard currency, with the world's HasRestoredHardCurrency flag
 * guarding against a second payment. Request hands Pay to the cloud record, Pay reads the amount
 * from it, and PayOut turns that amount into pickups and starts their collection.
 */
#include "game/states/HardCurrencyRestore.h"

#include <memory>

#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/services/CloudSave.h"
#include "game/ui/screens/HardCurrencyRestoreScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

void HardCurrencyRestore::Request() {
    const std::shared_ptr<World>& world = World::Instance();
    if (!world || world->HasRestoredHardCurrency) return;
    CloudSave::WhenInitialized(Pay);
}

void HardCurrencyRestore::Pay() {
    // The world may have been replaced while the record started.
    const std::shared_ptr<World>& world = World::Instance();
    if (!world || world->HasRestoredHardCurrency) return;
    const int amount = CloudSave::HardCurrencyToRestore();
    if (amount > 0) {
        ShowScreen();
        PayOut(amount, ItemSource::HardCurrencyRestore);
    }
    // Set even when the amount is 0, so a world with nothing to restore is not asked about again.
    world->HasRestoredHardCurrency = true;
}

void HardCurrencyRestore::PayOut(int amount, ItemSource source) {
    auto reward = std::make_shared<ItemReward>(ItemType::HardCurrency(), amount, source);
    reward->SetForceGroup(true);
    const engine::Vector3 at = CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
    const auto pickups = Collectable::CreateCollectables(reward, at, std::make_shared<CollectableGroup>());
    // Only the first pickup is told to collect; the others share its CollectableGroup. The check
    // matters because front() on an empty list is undefined.
    if (!pickups.empty()) pickups.front()->Collect(true);
}

void HardCurrencyRestore::ShowScreen() {
    if (HardCurrencyRestoreScreen* screen = HardCurrencyRestoreScreen::Existing()) screen->Show();
}

}  // namespace canopy
