#pragma once
// The common offer of the items an action lacks, for hard currency: the
// missing pairs as cost tiles, their price (MonetizationHelper), and a buy
// button that takes the price, pays the items as pickups collected at once
// and runs the caller's main action. Closing runs the close action; each
// offer runs at most one of the two, once.
//
// Whenever the offer leads to the shop (a need of hard currency itself, or
// too little of it at buy time) "uiShopOpened" is reported with the origin
// and the shop shows over the popup (ShowShop, when set, in its place).
//
// Nodes: "Panel/Header", "Panel/Costs/Item" (the tile template, an
// ItemRewardItem, with its "Icon" and "Amount"), "Panel/BuyButton" (an AnimatedButton) with
// "Panel/BuyButton/Price", and the popup's "CloseButton" and "Background".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/economy/ItemReward.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/ui/screens/AbstractPopup.h"

namespace engine {
class Text;
}

namespace canopy {

class ItemType;

class BuyWithHardCurrencyScreen : public AbstractPopup<BuyWithHardCurrencyScreen> {
public:
    using Action = std::function<void()>;

    // Replaces showing the shop (tests), with the origin reported.
    static inline std::function<void(const std::string& origin)> ShowShop;
    // A tap on a cost tile: the resource finder of the item (later).
    static inline std::function<void(const ItemType* itemType)> FindResource;

    std::string soundpathShowScreen = "event:/UI/ui_popup";

    void Show(const std::string& shopOpenOrigin, const std::string& message, const std::vector<ItemReward>& resourcesNeeded,
              Action mainAction, Action closeAction);
    // What callers open: Show, unless nothing is missing (an empty offer
    // would still cost 1), which is logged and opens nothing.
    bool Offer(const std::string& shopOpenOrigin, const std::string& message, const std::vector<ItemReward>& resourcesNeeded,
               Action mainAction, Action closeAction);
    void CleanUp();

    int PrimeCurrencyNeeded() const { return primeCurrencyNeeded; }
    const std::vector<ItemReward>& ResourcesNeeded() const { return resourcesNeeded; }
    const std::vector<ItemRewardItem*>& CostTiles() const;
    // The buy button's click.
    void Buy();

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::BUY_MISSING_RESOURCES)); }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnCloseButtonClicked() override;
    void OnBackgroundButtonClicked() override { OnCloseButtonClicked(); }

private:
    void OpenShop() const;
    void FillCostTiles();
    void OnFindResourceClicked(const ItemType* itemType);

    engine::Handle<ItemRewardItem> itemTemplate;
    std::unique_ptr<ItemRewardContainer> costContainer;
    engine::Handle<AnimatedButton> buyUpgrade;
    engine::Handle<engine::Text> amountTextfield;
    engine::Handle<engine::Text> headerTextfield;
    engine::ConnectionGroup tileClicks;
    engine::ScopedConnection buyClick;
    std::vector<ItemReward> resourcesNeeded;
    int primeCurrencyNeeded = 0;
    Action mainAction;
    Action closeAction;
    std::string shopOpenOrigin;
};

}  // namespace canopy
