/*
 * Shows the backpack's contents as sorted, filtered tiles and opens the delete chooser on a tap.
 * OnShow goes through Refresh, which writes the capacity and currency texts and ends in SwitchTab;
 * a tab press enters at SwitchTab and leaves those texts alone. SwitchTab asks TilesOf for the
 * data, hands it to the container and has PlaceTiles lay out the result. Closing, upgrading and
 * deleting are only passed on as signals, so the shown counts change at the next Refresh.
 */
#include "game/ui/screens/InventoryScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/AssetReferences.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr Inventory::InventoryType BACKPACK = Inventory::InventoryType::Backpack;
// The order must match the Tab enum, because a tab's index is cast to a Tab and back.
constexpr std::array<const char*, 4> TAB_NODES = {"Panel/Tabs/All", "Panel/Tabs/Meals", "Panel/Tabs/Organics",
                                                  "Panel/Tabs/Tools"};

bool InTab(const ItemType& type, InventoryScreen::Tab tab) {
    using Category = ItemType::ItemCategory;
    switch (tab) {
        // All also takes items of a category that has no tab of its own, so those appear only
        // there.
        case InventoryScreen::Tab::All: return true;
        case InventoryScreen::Tab::MealsAndDrinks: return type.Category == Category::MealsAndDrinks;
        case InventoryScreen::Tab::Organics: return type.Category == Category::Organic;
        case InventoryScreen::Tab::ToolsAndProducts: return type.Category == Category::ToolsAndProducts;
    }
    // Reached only by a value outside the enum.
    return false;
}

void SetCount(const engine::Handle<engine::Text>& handle, int amount) {
    if (engine::Text* text = handle.Get()) text->SetText(std::to_string(amount));
}

}  // namespace

std::vector<InventoryScreenItemData> InventoryScreen::TilesOf(const Inventory& inventory, Tab tab) {
    std::vector<InventoryScreenItemData> tiles;
    for (const ItemType* type : inventory.DistinctItems()) {
        const int owned = inventory.GetAmount(type);
        // Items that take no capacity, such as any type without the flag, never get a tile, and
        // neither does a count of 0.
        if (type && type->CountsTowardsMaxInventory && InTab(*type, tab) && owned > 0) tiles.push_back({type, owned});
    }
    // Stable, so ties keep their order: counts of 3, 7 and 3 for A, B and C give B, A, C.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const InventoryScreenItemData& a, const InventoryScreenItemData& b) { return a.Amount > b.Amount; });
    return tiles;
}

void InventoryScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    // The key is replaced only when the field yields a guid.
    if (std::string guid; context.ReadGuid(fields, "inventoryFullTutorialKey", guid)) inventoryFullTutorialKey = ProgressionKey(guid);
}

void InventoryScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<AnimatedButton>("Background");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    upgradeButton = bind.Get<AnimatedButton>("Panel/UpgradeButton");
    capacityText = bind.Get<engine::Text>("Panel/Capacity");
    coinsAmountText = bind.Get<engine::Text>("Panel/Coins");
    hardCurrencyAmountText = bind.Get<engine::Text>("Panel/HardCurrency");
    for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i] = bind.Get<TabComponent>(TAB_NODES[i]);
    itemTemplate = bind.Get<InventoryScreenItem>("Panel/Items/Item");
    deleteWidget = bind.Get<InventoryDeleteWidget>("Panel/Items/DeleteWidget");
}

void InventoryScreen::Awake() {
    AbstractScreen<InventoryScreen>::Awake();
    itemContainer = std::make_unique<ItemContainer>(itemTemplate.Get());
    // Set before the first fill, since this is what names the tiles and connects their taps.
    itemContainer->ItemAddedCallback = [this](InventoryScreenItem* item) { OnItemAdded(item); };
    for (const engine::Handle<AnimatedButton>& handle : {backgroundButton, closeButton})
        if (AnimatedButton* button = handle.Get()) buttonClicks += button->OnClick.Connect(this, &InventoryScreen::OnClose);
    if (AnimatedButton* button = upgradeButton.Get())
        buttonClicks += button->OnClick.Connect(this, &InventoryScreen::OnUpgradeClicked);
    for (const engine::Handle<TabComponent>& handle : tabs)
        if (TabComponent* tab = handle.Get()) buttonClicks += tab->TabClickedSignal.Connect(this, &InventoryScreen::OnTabClicked);
    if (InventoryDeleteWidget* widget = deleteWidget.Get()) {
        // The chooser's signal is passed on through the screen's own, so listeners need to know
        // only the screen.
        buttonClicks += widget->DeleteClickedSignal.Connect(this, &InventoryScreen::OnDeleteClicked);
        // The chooser must not be open before a tile has been tapped.
        widget->Hide();
    }
}

void InventoryScreen::OnDestroy() {
    AbstractScreen<InventoryScreen>::OnDestroy();
    buttonClicks.Reset();
}

void InventoryScreen::OnItemAdded(InventoryScreenItem* item) {
    // Named after the item, so scripts and tests find the tile.
    if (const ItemType* type = item->Data.ItemType) item->GetSceneObject().SetName(type->Name());
    // The tile hands over itself, as OnItemClicked needs both its type and its place.
    item->ClickedSignal.AddListener(this, &InventoryScreen::OnItemClicked);
}

void InventoryScreen::OnShow() {
    GetSceneObject().SetActive(true);
    // Set before Refresh, which shows whatever tab is current; each show thus starts at All.
    currentTab = Tab::All;
    Refresh();
}

void InventoryScreen::Refresh() {
    const auto& world = World::Instance();
    // Without a world, or before Awake has made the container, everything is left as it is.
    if (!world || !itemContainer) return;
    const Inventory& inventory = world->Inventory;
    if (AnimatedButton* button = upgradeButton.Get()) button->GetSceneObject().SetActive(true);
    if (engine::Text* text = capacityText.Get())
        text->SetText(Localization::GetTranslation("UI/Screen/Inventory/Capacity/Status", "current",
                                                   inventory.GetSpaceOccupied(BACKPACK), "max", inventory.GetMaxSize(BACKPACK)));
    if (const AssetReferences* references = AssetReferences::Instance()) {
        SetCount(coinsAmountText, inventory.GetAmount(references->CoinItemType));
        SetCount(hardCurrencyAmountText, inventory.GetAmount(references->HardCurrencyItemType));
    }
    // Rebuilds the tiles on the current tab, which also means that a refresh closes an open
    // chooser.
    SwitchTab(currentTab);
}

void InventoryScreen::SwitchTab(Tab tab) {
    // The chooser follows one of the tiles about to be replaced, so it closes first.
    if (InventoryDeleteWidget* widget = deleteWidget.Get()) widget->Hide();
    // Kept even if no tiles can be made now, so a later Refresh shows this tab.
    currentTab = tab;
    if (const auto& world = World::Instance(); world && itemContainer) {
        // Made anew, so the screen order follows the counts.
        itemContainer->UpdateContainer(TilesOf(world->Inventory, tab), true);
        // The container's items must be the new ones by now.
        PlaceTiles();
    }
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (TabComponent* component = tabs[i].Get()) component->SetActive(static_cast<std::size_t>(tab) == i);
}

// Finds the pressed tab's index, which is also its Tab value; a component that is not in the array
// changes nothing.
void InventoryScreen::OnTabClicked(TabComponent* tab) {
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].Get() == tab) SwitchTab(static_cast<Tab>(i));
}

// Needs the container, which SwitchTab has checked. Without a template there is no size to go by,
// and the tiles stay where they are.
void InventoryScreen::PlaceTiles() {
    const InventoryScreenItem* tile = itemTemplate.Get();
    const engine::RectTransform* shape = tile ? tile->GetComponent<engine::RectTransform>() : nullptr;
    if (!shape) return;
    const engine::Vector2 step = shape->sizeDelta + engine::Vector2(12.0f);
    const std::vector<InventoryScreenItem*>& tiles = itemContainer->Items();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        auto* rect = tiles[i]->GetComponent<engine::RectTransform>();
        // With 4 columns, tile 6 gets column 2 and row 1. For a template of 100 by 120 the step is
        // 112 by 132, so the tile sits 224 to the right of the template and 132 below it.
        const auto column = static_cast<float>(i % COLUMNS);
        const auto row = static_cast<float>(i / COLUMNS);
        if (rect) rect->anchoredPosition = shape->anchoredPosition + engine::Vector2(column * step.x, -row * step.y);
    }
}

void InventoryScreen::OnItemClicked(InventoryScreenItem* item) {
    const auto& world = World::Instance();
    const ItemType* type = item ? item->Data.ItemType : nullptr;
    InventoryDeleteWidget* widget = deleteWidget.Get();
    if (!type || !world || !widget || !type->CountsTowardsMaxInventory) return;
    // Some items may only be thrown away once the story allows it.
    const ProgressionKey& key = type->DeleteFromInventoryRequirement;
    // An empty key means no condition; otherwise the tap does nothing until the world's
    // progression has the key.
    if (!key.IsEmpty() && !world->Progression.HasKey(key)) return;
    // The count is read from the inventory now, not from the tile, which may be older. The tile's
    // rect is what the chooser then follows.
    widget->Show(type, world->Inventory.GetAmount(type), item->GetComponent<engine::RectTransform>());
    // The tutorial has been followed: its arrow goes.
    world->Progression.RemoveKey(inventoryFullTutorialKey);
}

const std::vector<InventoryScreenItem*>& InventoryScreen::Tiles() const {
    // Shared and empty, so callers get a valid reference even before Awake.
    static const std::vector<InventoryScreenItem*> none;
    return itemContainer ? itemContainer->Items() : none;
}

// Reads back the text on screen rather than the inventory, so it is as old as the last Refresh.
std::string InventoryScreen::CoinsText() const {
    const engine::Text* text = coinsAmountText.Get();
    return text ? text->GetText() : std::string();
}

std::string InventoryScreen::CapacityText() const {
    const engine::Text* text = capacityText.Get();
    // Empty when the node was not found.
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
