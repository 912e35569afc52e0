#pragma once
// The backpack: a grid of the items that count towards its capacity, most
// held first, by category tab, each tile with its count; a tap on a tile
// opens the chooser of how many to throw away. Above them the fill as
// "occupied/max" and the coins and Suns held, below a button that offers
// more room. The screen only shows the inventory and raises its signals;
// the inventory state does the work.
//
// Nodes: Background and Panel/CloseButton (both close), Panel/Capacity,
// Panel/Coins, Panel/HardCurrency, Panel/Tabs/{All,Meals,Organics,Tools}
// (TabComponents), Panel/UpgradeButton, Panel/Items with the hidden tile
// Panel/Items/Item (an InventoryScreenItem) and Panel/Items/DeleteWidget.
// Tiles are named after their item type. Authored field:
// "inventoryFullTutorialKey", the tutorial flag that opening the chooser
// clears (it keeps the backpack's tutorial arrow on).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/ProgressionKey.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/screens/InventoryDeleteWidget.h"
#include "game/ui/screens/InventoryScreenItem.h"
#include "game/ui/widgets/TabComponent.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedButton;
class Inventory;

class InventoryScreen : public AbstractScreen<InventoryScreen> {
public:
    using ItemContainer = Listwright::FastContainer<InventoryScreenItem, InventoryScreenItemData>;
    static constexpr int COLUMNS = 4;

    Signal<> CloseSignal;
    Signal<const ItemType*, int> OnDeleteClickedSignal;
    Signal<> OnUpgradeClickedSignal;
    ProgressionKey inventoryFullTutorialKey;

    // The tabs in screen order: every capacity item, then one per category.
    enum class Tab { All, MealsAndDrinks, Organics, ToolsAndProducts };

    // The tiles of the held capacity items of the tab, largest count first;
    // equal counts keep the inventory's order.
    static std::vector<InventoryScreenItemData> TilesOf(const Inventory& inventory, Tab tab = Tab::All);

    void Refresh() override;
    void SwitchTab(Tab tab);
    Tab CurrentTab() const { return currentTab; }
    const std::vector<InventoryScreenItem*>& Tiles() const;
    InventoryDeleteWidget* DeleteWidget() const { return deleteWidget.Get(); }
    std::string CapacityText() const;
    std::string CoinsText() const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::INVENTORY)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void OnItemAdded(InventoryScreenItem* item);
    void PlaceTiles();
    void OnItemClicked(InventoryScreenItem* item);
    void OnDeleteClicked(const ItemType* itemType, int amount) { OnDeleteClickedSignal.Dispatch(itemType, amount); }
    void OnTabClicked(TabComponent* tab);
    void OnClose() { CloseSignal.Dispatch(); }
    void OnUpgradeClicked() { OnUpgradeClickedSignal.Dispatch(); }

    engine::Handle<AnimatedButton> backgroundButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<AnimatedButton> upgradeButton;
    engine::Handle<engine::Text> capacityText;
    engine::Handle<engine::Text> coinsAmountText;
    engine::Handle<engine::Text> hardCurrencyAmountText;
    std::array<engine::Handle<TabComponent>, 4> tabs;
    engine::Handle<InventoryDeleteWidget> deleteWidget;
    Tab currentTab = Tab::All;
    engine::Handle<InventoryScreenItem> itemTemplate;
    std::unique_ptr<ItemContainer> itemContainer;
    engine::ConnectionGroup buttonClicks;
};

}  // namespace canopy
