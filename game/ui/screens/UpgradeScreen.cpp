/*
 * Sells an upgrade whose cost and consequences the caller supplies as data and callbacks. Show
 * stores them and builds the cost tiles, and a press of the buy button then either takes the items
 * and runs the buy action, or reports the shortage and offers the missing items through the hard
 * currency popup. ShowPoolUpgrade is a ready-made caller of Show for inventory pools. Hiding
 * clears the buy and close actions, so handlers that run one of them do so before they hide.
 */
#include "game/ui/screens/UpgradeScreen.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/economy/ItemType.h"
#include "game/economy/InventorySettings.h"
#include "game/services/Analytics.h"
#include "game/services/ItemSource.h"
#include "game/services/Localization.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/world/World.h"

namespace canopy {

void UpgradeScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<UpgradeScreen>::BindNodes(bind);
    descriptionTextfield = bind.Get<engine::Text>("Panel/Description");
    itemTemplate = bind.Get<ItemRewardItem>("Panel/Costs/Item");
    buyUpgrade = bind.Get<AnimatedButton>("Panel/BuyButton");
}

void UpgradeScreen::Awake() {
    AbstractPopup<UpgradeScreen>::Awake();
    if (AnimatedButton* button = buyUpgrade.Get()) buyClick = button->OnClick.Connect(this, &UpgradeScreen::OnBuyClicked);
}

void UpgradeScreen::OnDestroy() {
    AbstractPopup<UpgradeScreen>::OnDestroy();
    buyClick.Reset();
    tileClicks.Reset();
}

void UpgradeScreen::Show(const std::string& title, const std::string& description, const std::vector<ItemReward>& cost,
                         Action buy, MissingAction missing, MissingAction boughtMissing, Action close) {
    if (engine::Text* text = descriptionTextfield.Get()) text->SetText(description);
    buyUpgradeAction = std::move(buy);
    missingResourcesAction = std::move(missing);
    boughtMissingResourcesAction = std::move(boughtMissing);
    closeAction = std::move(close);
    analyticsTitle = title;
    resourcesNeededToUpgrade = cost;
    // Shown only now, so the reported name carries the title.
    AbstractScreen<void>::Show();
    if (!costContainer) costContainer = std::make_unique<ItemRewardContainer>(itemTemplate.Get());
    if (!itemTemplate.Get()) return;
    costContainer->UpdateContainer(resourcesNeededToUpgrade, false);
    // The old connections go first, so that a tile still in the container from an earlier show
    // does not report one click twice.
    tileClicks.Reset();
    for (ItemRewardItem* tile : costContainer->Items())
        tileClicks += tile->FindResourceClickedSignal.Connect(this, &UpgradeScreen::OnFindResourceClicked);
}

void UpgradeScreen::Refresh() {
    for (ItemRewardItem* tile : CostTiles()) tile->UpdateValues();
}

const std::vector<ItemRewardItem*>& UpgradeScreen::CostTiles() const {
    // The shared empty list lets the method return a reference, and callers loop without a check,
    // even before the first show has built the container.
    static const std::vector<ItemRewardItem*> none;
    return costContainer ? costContainer->Items() : none;
}

void UpgradeScreen::ShowPoolUpgrade(Inventory::InventoryType pool, const std::string& analyticsTitle,
                                    const std::string& descriptionTerm, Action afterBuy) {
    if (!World::Exists()) return;
    const InventorySettings* settings = InventorySettings::Instance();
    const InventorySettings::InventoryTypeData* data = settings ? settings->GetDataForType(pool) : nullptr;
    // Without settings for the pool the description is still shown, with 0 as its slot count.
    const int slots = data ? data->SizePerSlotUpgrade : 0;
    // The capacity one more upgrade gives, read when each report is made.
    const auto nextCapacity = [pool] {
        return World::Exists() ? World::Instance()->Inventory.GetNextUpgradeInventoryMaxSize(pool) : 0;
    };
    Show(
        analyticsTitle, Localization::GetTranslation(descriptionTerm, "slots", slots),
        World::Instance()->Inventory.GetUpgradeCost(pool),
        [pool, afterBuy = std::move(afterBuy)] {
            if (World::Exists()) World::Instance()->Inventory.UpgradeInventory(pool);
            if (afterBuy) afterBuy();
            Analytics::Service().DispatchInventoryExpansionBought();
        },
        [nextCapacity](const std::vector<ItemReward>& missing) {
            Analytics::Service().DispatchInventoryExpansionNotBoughtInsufficientResources(nextCapacity(), missing);
        },
        [nextCapacity](const std::vector<ItemReward>& missing) {
            Analytics::Service().DispatchInventoryExpansionMissingResourcesBought(nextCapacity(), missing);
        },
        nullptr);
}

std::vector<ItemReward> UpgradeScreen::MissingOf(const std::vector<ItemReward>& cost) {
    std::vector<ItemReward> missing;
    if (!World::Exists()) return missing;
    const Inventory& inventory = World::Instance()->Inventory;
    // Entries are summed by type first, because one stock has to cover them all. With costs of 3
    // and 4 of one item and 5 held, each entry alone looks covered, while the sum of 7 shows that
    // 2 are missing.
    for (const ItemReward& entry : ItemReward::SumByType(cost)) {
        const int held = inventory.GetAmount(entry.GetItemType());
        if (held < entry.Amount()) missing.emplace_back(entry.GetItemType(), entry.Amount() - held, ItemSource::Upgrade);
    }
    return missing;
}

void UpgradeScreen::OnBuyClicked() {
    if (!World::Exists()) return;
    Inventory& inventory = World::Instance()->Inventory;
    if (inventory.Contains(resourcesNeededToUpgrade)) {
        inventory.Remove(resourcesNeededToUpgrade, ItemSource::Upgrade);
        // A copy is run, not the member: if the action hides this popup, CleanUp clears the
        // member, and a std::function must not be destroyed while it is running.
        Action buy = buyUpgradeAction;
        if (buy) buy();
        Hide();
        return;
    }
    const std::vector<ItemReward> missing = MissingOf(resourcesNeededToUpgrade);
    // The shortage is reported before the offer is made, so the report goes out even when there is
    // no popup to make the offer.
    if (missingResourcesAction) missingResourcesAction(missing);
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    if (!popup) return;
    // Buying brings the items only; the player presses buy again.
    popup->Offer(
        analyticsTitle, Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/Upgrade"), missing,
        [this, missing] {
            Refresh();
            if (boughtMissingResourcesAction) boughtMissingResourcesAction(missing);
        },
        [this] { Refresh(); });
}

void UpgradeScreen::OnFindResourceClicked(const ItemType* itemType) {
    engine::Log::Info("Find resource clicked " + (itemType ? itemType->Name() : std::string()));
    // The finder is an optional hook; while none is set, a click is only logged.
    if (BuyWithHardCurrencyScreen::FindResource) BuyWithHardCurrencyScreen::FindResource(itemType);
}

void UpgradeScreen::OnCloseButtonClicked() {
    CloseSignal.Dispatch();
    // Copied for the same reason as the buy action, and run before Hide, which would have cleared
    // it.
    Action close = closeAction;
    if (close) close();
    Hide();
}

void UpgradeScreen::OnHide() {
    GetSceneObject().SetActive(false);
    CleanUp();
}

// The two missing-item actions stay until the next show.
void UpgradeScreen::CleanUp() {
    // Clearing them also frees whatever the callbacks captured, instead of holding it until the
    // popup is next used.
    buyUpgradeAction = nullptr;
    closeAction = nullptr;
}

}  // namespace canopy
