#include "game/ui/screens/InventoryScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr Inventory::InventoryType BACKPACK = Inventory::InventoryType::Backpack;

}  // namespace

std::vector<InventoryScreenItemData> InventoryScreen::TilesOf(const Inventory& inventory) {
    std::vector<InventoryScreenItemData> tiles;
    for (const ItemType* type : inventory.DistinctItems()) {
        const int owned = inventory.GetAmount(type);
        if (type && type->CountsTowardsMaxInventory && owned > 0) tiles.push_back({type, owned});
    }
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const InventoryScreenItemData& a, const InventoryScreenItemData& b) { return a.Amount > b.Amount; });
    return tiles;
}

void InventoryScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<AnimatedButton>("Background");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    upgradeButton = bind.Get<AnimatedButton>("Panel/UpgradeButton");
    capacityText = bind.Get<engine::Text>("Panel/Capacity");
    itemTemplate = bind.Get<InventoryScreenItem>("Panel/Items/Item");
}

void InventoryScreen::Awake() {
    AbstractScreen<InventoryScreen>::Awake();
    itemContainer = std::make_unique<ItemContainer>(itemTemplate.Get());
    itemContainer->ItemAddedCallback = [this](InventoryScreenItem* item) { OnItemAdded(item); };
    for (const engine::Handle<AnimatedButton>& handle : {backgroundButton, closeButton})
        if (AnimatedButton* button = handle.Get()) buttonClicks += button->OnClick.Connect(this, &InventoryScreen::OnClose);
    if (AnimatedButton* button = upgradeButton.Get())
        buttonClicks += button->OnClick.Connect(this, &InventoryScreen::OnUpgradeClicked);
}

void InventoryScreen::OnDestroy() {
    AbstractScreen<InventoryScreen>::OnDestroy();
    buttonClicks.Reset();
}

void InventoryScreen::OnItemAdded(InventoryScreenItem* item) {
    // Named after the item, so scripts and tests find the tile.
    if (const ItemType* type = item->Data.ItemType) item->GetSceneObject().SetName(type->Name());
    item->DeleteClickedSignal.AddListener(this, &InventoryScreen::OnTileDeleteClicked);
}

void InventoryScreen::OnShow() {
    GetSceneObject().SetActive(true);
    Refresh();
}

void InventoryScreen::Refresh() {
    const auto& world = World::Instance();
    if (!world || !itemContainer) return;
    const Inventory& inventory = world->Inventory;
    if (AnimatedButton* button = upgradeButton.Get()) button->GetSceneObject().SetActive(true);
    if (engine::Text* text = capacityText.Get())
        text->SetText(Localization::GetTranslation("UI/Screen/Inventory/Capacity/Status", "current",
                                                   inventory.GetSpaceOccupied(BACKPACK), "max", inventory.GetMaxSize(BACKPACK)));
    // Made anew, so the screen order follows the counts.
    itemContainer->UpdateContainer(TilesOf(inventory), true);
    PlaceTiles();
}

void InventoryScreen::PlaceTiles() {
    const InventoryScreenItem* tile = itemTemplate.Get();
    const engine::RectTransform* shape = tile ? tile->GetComponent<engine::RectTransform>() : nullptr;
    if (!shape) return;
    const engine::Vector2 step = shape->sizeDelta + engine::Vector2(12.0f);
    const std::vector<InventoryScreenItem*>& tiles = itemContainer->Items();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* rect = tiles[i]->GetComponent<engine::RectTransform>();
        const auto column = static_cast<float>(i % COLUMNS);
        const auto row = static_cast<float>(i / COLUMNS);
        if (rect) rect->anchoredPosition = shape->anchoredPosition + engine::Vector2(column * step.x, -row * step.y);
    }
}

void InventoryScreen::OnTileDeleteClicked(const ItemType* itemType) {
    const auto& world = World::Instance();
    if (!itemType || !world) return;
    OnDeleteClickedSignal.Dispatch(itemType, DeleteAmountOf(world->Inventory.GetAmount(itemType)));
}

const std::vector<InventoryScreenItem*>& InventoryScreen::Tiles() const {
    static const std::vector<InventoryScreenItem*> none;
    return itemContainer ? itemContainer->Items() : none;
}

std::string InventoryScreen::CapacityText() const {
    const engine::Text* text = capacityText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
