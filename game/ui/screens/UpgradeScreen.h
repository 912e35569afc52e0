#pragma once
// The one popup that buys a capacity upgrade: the cost as item tiles (owned
// over needed), and a buy button that takes the items when all are held or
// else offers the missing ones for hard currency (the upgrade itself is
// then bought by a second press). The caller passes the texts, the cost and
// what to run on each outcome.
//
// Nodes: "Panel/Description", "Panel/Costs/Item" (the tile template, an
// ItemRewardItem), "Panel/BuyButton", and the popup's "CloseButton" and
// "Background".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"
#include "game/ui/screens/AbstractPopup.h"
#include "game/ui/widgets/ItemRewardItem.h"

namespace engine {
class Text;
}

namespace canopy {

class ItemType;

class UpgradeScreen : public AbstractPopup<UpgradeScreen> {
public:
    using Action = std::function<void()>;
    using MissingAction = std::function<void(const std::vector<ItemReward>&)>;

    void Show(const std::string& analyticsTitle, const std::string& description, const std::vector<ItemReward>& cost,
              Action buyAction, MissingAction missingAction, MissingAction boughtMissingAction, Action closeAction);
    // The popup for one more upgrade of an inventory pool (the backpack, the
    // water can): its cost, the description term with "slots", the upgrade and
    // its three reports; afterBuy runs once the upgrade is bought.
    void ShowPoolUpgrade(Inventory::InventoryType pool, const std::string& analyticsTitle,
                         const std::string& descriptionTerm, Action afterBuy = nullptr);
    void Refresh() override;
    void CleanUp();
    // The buy button's press.
    void OnBuyClicked();

    // The cost entries held fewer times than needed, for the difference, in cost order.
    static std::vector<ItemReward> MissingOf(const std::vector<ItemReward>& cost);
    const std::vector<ItemRewardItem*>& CostTiles() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::UPGRADE)) + "_" + analyticsTitle; }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override;
    void OnCloseButtonClicked() override;
    void OnBackgroundButtonClicked() override { OnCloseButtonClicked(); }

private:
    void OnFindResourceClicked(const ItemType* itemType);

    engine::Handle<ItemRewardItem> itemTemplate;
    engine::Handle<AnimatedButton> buyUpgrade;
    engine::Handle<engine::Text> descriptionTextfield;
    std::unique_ptr<ItemRewardContainer> costContainer;
    engine::ConnectionGroup tileClicks;
    engine::ScopedConnection buyClick;
    std::string analyticsTitle;
    std::vector<ItemReward> resourcesNeededToUpgrade;
    Action buyUpgradeAction;
    MissingAction missingResourcesAction;
    MissingAction boughtMissingResourcesAction;
    Action closeAction;
};

}  // namespace canopy
