/*
 * Links the inventory screen's signals to the world's inventory while the state is active. A
 * delete click goes through Delete, which clamps the amount before removing it, and then the
 * screen is refreshed. An upgrade click opens the popup, which receives the same refresh as its
 * callback.
 */
#include "game/states/InventoryState.h"

#include <algorithm>
#include <vector>

#include "game/economy/Inventory.h"
#include "game/services/ItemSource.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/InventoryScreen.h"
#include "game/ui/screens/UpgradeScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr Inventory::InventoryType BACKPACK = Inventory::InventoryType::Backpack;

void SetDragging(bool on) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = on;
}

Inventory* TheInventory() { return World::Exists() ? &World::Instance()->Inventory : nullptr; }

void RefreshScreen() {
    if (InventoryScreen* screen = InventoryScreen::Existing()) screen->Refresh();
}

}  // namespace

int InventoryState::ClampedDeleteAmount(int requested, int held) {
    if (held <= 0) return 0;
    // With 5 held, a request of 0 or -3 gives 1, a request of 3 stays 3 and a request of 9 gives
    // 5. The early return above also keeps the bounds valid, since std::clamp needs a high bound
    // no lower than the low one.
    return std::clamp(requested, 1, held);
}

int InventoryState::Delete(Inventory& inventory, const ItemType* itemType, int requested) {
    // A null item type gives amount 0, so the inventory is left alone and 0 is returned.
    const int amount = itemType ? ClampedDeleteAmount(requested, inventory.GetAmount(itemType)) : 0;
    if (amount > 0) inventory.Remove(itemType, amount, ItemSource::Delete);
    return amount;
}

void InventoryState::OfferBackpackUpgrade() {
    if (UpgradeScreen* popup = UpgradeScreen::Instance())
        popup->ShowPoolUpgrade(BACKPACK, "InventoryUpgrade", "UI/Screen/Upgrade/Description/Inventory", RefreshScreen);
}

void InventoryState::OnActivate() {
    if (InventoryScreen* screen = InventoryScreen::Instance()) {
        screenSignals += screen->CloseSignal.Connect(this, &InventoryState::OnClose);
        screenSignals += screen->OnDeleteClickedSignal.Connect(this, &InventoryState::OnDeleteClicked);
        screenSignals += screen->OnUpgradeClickedSignal.Connect(&InventoryState::OfferBackpackUpgrade);
        screen->Show();
    }
    SetDragging(false);
}

void InventoryState::OnDeactivate() {
    // Disconnected before the screens are hidden, so a signal raised while hiding cannot reach
    // this state's handlers.
    screenSignals.Reset();
    if (InventoryScreen* screen = InventoryScreen::Existing()) screen->Hide();
    if (UpgradeScreen* popup = UpgradeScreen::Existing()) popup->Hide();
    SetDragging(true);
}

void InventoryState::OnDeleteClicked(const ItemType* itemType, int amount) {
    Inventory* inventory = TheInventory();
    if (!inventory) return;
    Delete(*inventory, itemType, amount);
    RefreshScreen();
}

void InventoryState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
