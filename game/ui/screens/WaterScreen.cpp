/*
 * Shows the fill of the water pool and leads to its upgrade. While the screen is showing, Update
 * calls Refresh, which turns the inventory's numbers into a text and a bar through FillOf, so
 * changes appear without any signal from the inventory. The upgrade button hands the same pool
 * over to UpgradeScreen.
 */
#include "game/ui/screens/WaterScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Inventory.h"
#include "game/ui/screens/UpgradeScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr Inventory::InventoryType WATER = Inventory::InventoryType::Water;

// Null while no world exists; Refresh then leaves the last shown values in place.
Inventory* TheInventory() { return World::Exists() ? &World::Instance()->Inventory : nullptr; }

}  // namespace

WaterScreen::Fill WaterScreen::FillOf(const Inventory& inventory) {
    const int occupied = inventory.GetSpaceOccupied(WATER);
    const int capacity = inventory.GetMaxSize(WATER);
    // 3 of 5 gives 0.6. A capacity of 0 would divide by zero, so the bar is empty then. Only the
    // bar is clamped: 12 of 10 fills it to 1 while the text still reads "12/10".
    const float amount = capacity > 0 ? static_cast<float>(occupied) / static_cast<float>(capacity) : 0.0f;
    return {std::to_string(occupied) + "/" + std::to_string(capacity), std::clamp(amount, 0.0f, 1.0f)};
}

void WaterScreen::BindNodes(engine::UiBinder& bind) {
    waterAmountText = bind.Get<engine::Text>("Panel/Amount");
    progressBarImageMask = bind.Get<engine::UiImage>("Panel/Bar/Fill");
    upgradeButton = bind.Get<AnimatedButton>("Panel/UpgradeButton");
}

void WaterScreen::Awake() {
    AbstractScreen<WaterScreen>::Awake();
    if (AnimatedButton* button = upgradeButton.Get()) upgradeClick = button->OnClick.Connect(this, &WaterScreen::OnUpgradeClicked);
}

void WaterScreen::Update() {
    if (IsShowing()) Refresh();
}

void WaterScreen::Refresh() {
    const Inventory* inventory = TheInventory();
    if (!inventory) return;
    const Fill fill = FillOf(*inventory);
    if (engine::Text* text = waterAmountText.Get()) text->SetText(fill.text);
    if (engine::UiImage* bar = progressBarImageMask.Get()) bar->SetFillAmount(fill.amount);
}

void WaterScreen::OnUpgradeClicked() {
    if (UpgradeScreen* popup = UpgradeScreen::Instance())
        popup->ShowPoolUpgrade(WATER, "WaterCanFull", "UI/Screen/Upgrade/Description/WaterCan");
}

}  // namespace canopy
