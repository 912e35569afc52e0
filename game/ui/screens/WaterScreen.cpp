#include "game/ui/screens/WaterScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Inventory.h"
#include "game/economy/InventorySettings.h"
#include "game/services/Analytics.h"
#include "game/services/Localization.h"
#include "game/ui/screens/UpgradeScreen.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr Inventory::InventoryType WATER = Inventory::InventoryType::Water;

Inventory* TheInventory() { return World::Exists() ? &World::Instance()->Inventory : nullptr; }

int SlotsPerUpgrade() {
    const InventorySettings* settings = InventorySettings::Instance();
    const InventorySettings::InventoryTypeData* data = settings ? settings->GetDataForType(WATER) : nullptr;
    return data ? data->SizePerSlotUpgrade : 0;
}

int NextCapacity() {
    const Inventory* inventory = TheInventory();
    return inventory ? inventory->GetNextUpgradeInventoryMaxSize(WATER) : 0;
}

}  // namespace

WaterScreen::Fill WaterScreen::FillOf(const Inventory& inventory) {
    const int occupied = inventory.GetSpaceOccupied(WATER);
    const int capacity = inventory.GetMaxSize(WATER);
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
    Inventory* inventory = TheInventory();
    UpgradeScreen* popup = UpgradeScreen::Instance();
    if (!inventory || !popup) return;
    popup->Show(
        "WaterCanFull", Localization::GetTranslation("UI/Screen/Upgrade/Description/WaterCan", "slots", SlotsPerUpgrade()),
        inventory->GetUpgradeCost(WATER),
        [] {
            if (Inventory* held = TheInventory()) held->UpgradeInventory(WATER);
            Analytics::Service().DispatchInventoryExpansionBought();
        },
        [](const std::vector<ItemReward>& missing) {
            Analytics::Service().DispatchInventoryExpansionNotBoughtInsufficientResources(NextCapacity(), missing);
        },
        [](const std::vector<ItemReward>& missing) {
            Analytics::Service().DispatchInventoryExpansionMissingResourcesBought(NextCapacity(), missing);
        },
        nullptr);
}

}  // namespace canopy
