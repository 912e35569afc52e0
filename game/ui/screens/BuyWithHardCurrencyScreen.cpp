/*
 * Offers missing items at a hard-currency price and carries out the purchase. Offer turns away an
 * empty list and passes others to Show, which either opens the shop or stores the items, the price
 * and the two callbacks and fills the tiles. Buy charges the stored price and pays out the stored
 * list, so both match what the popup displayed. Buy and the close handler take their callback out
 * of its member before hiding, since OnHide clears both through CleanUp.
 */
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/services/Analytics.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {
void BuyWithHardCurrencyScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AbstractPopup<BuyWithHardCurrencyScreen>::ReadFields(fields, context);
    context.Read(fields, "soundpathShowScreen", soundpathShowScreen);
}

void BuyWithHardCurrencyScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<BuyWithHardCurrencyScreen>::BindNodes(bind);
    headerTextfield = bind.Get<engine::Text>("Panel/Header");
    itemTemplate = bind.Get<ItemRewardItem>("Panel/Costs/Item");
    buyUpgrade = bind.Get<AnimatedButton>("Panel/BuyButton");
    amountTextfield = bind.Get<engine::Text>("Panel/BuyButton/Price");
    if (const ItemType* sun = ItemType::HardCurrency())
        ItemIconStyle::ShowGlyphOn(bind.Node("Panel/BuyButton/Currency"), sun->Sprite);
}

// The container takes the template pointer from its handle, so BindNodes must have run before
// this.
void BuyWithHardCurrencyScreen::Awake() {
    AbstractPopup<BuyWithHardCurrencyScreen>::Awake();
    costContainer = std::make_unique<ItemRewardContainer>(itemTemplate.Get());
    if (AnimatedButton* button = buyUpgrade.Get()) buyClick = button->OnClick.Connect(this, &BuyWithHardCurrencyScreen::Buy);
}

void BuyWithHardCurrencyScreen::OnDestroy() {
    AbstractPopup<BuyWithHardCurrencyScreen>::OnDestroy();
    buyClick.Reset();
    tileClicks.Reset();
}

// The event goes out whichever way the shop is shown. It reads shopOpenOrigin, so Show has to
// store the origin before it can come here.
void BuyWithHardCurrencyScreen::OpenShop() const {
    Analytics::Service().DispatchUIShopOpened(shopOpenOrigin);
    if (ShowShop)
        ShowShop(shopOpenOrigin);
    else
        ShopScreen::ShowInScene();
}

void BuyWithHardCurrencyScreen::Show(const std::string& origin, const std::string& message,
                                     const std::vector<ItemReward>& needed, Action main, Action close) {
    shopOpenOrigin = origin;
    const ItemType* hardCurrency = ItemType::HardCurrency();
    // The null test inside the lambda keeps a missing hard currency type from matching a pair that
    // has no type itself.
    const bool needsHardCurrency = std::any_of(needed.begin(), needed.end(), [hardCurrency](const ItemReward& pair) {
        return hardCurrency && pair.GetItemType() == hardCurrency;
    });
    // Hard currency cannot be bought with itself, so one such pair sends the whole need to the
    // shop. The popup is not shown here, and neither callback is stored or run.
    if (needsHardCurrency) return OpenShop();
    mainAction = std::move(main);
    closeAction = std::move(close);
    resourcesNeeded = needed;
    // The Show declared in this class hides the inherited one without arguments, hence the
    // qualified call.
    AbstractScreen<void>::Show();
    FillCostTiles();
    // Buy uses this member and does not ask for the price again, so the charge equals the number
    // on the button.
    primeCurrencyNeeded = MonetizationHelper::GetHardCurrencyPrice(resourcesNeeded);
    if (engine::Text* text = amountTextfield.Get()) text->SetText(std::to_string(primeCurrencyNeeded));
    if (engine::Text* text = headerTextfield.Get()) text->SetText(message);
    AudioMiddleware::PlayOneShot(soundpathShowScreen, engine::Vector3(0.0f));
}

// True means that Show was called, which includes a need of hard currency that led to the shop and
// not to the popup.
bool BuyWithHardCurrencyScreen::Offer(const std::string& origin, const std::string& message,
                                      const std::vector<ItemReward>& needed, Action main, Action close) {
    if (needed.empty()) {
        engine::Log::Warning("BuyWithHardCurrencyScreen: nothing is missing for '" + origin + "', no offer made");
        return false;
    }
    Show(origin, message, needed, std::move(main), std::move(close));
    return true;
}

// Without a container or template the tiles are skipped, and Show still goes on to set the price
// and header.
void BuyWithHardCurrencyScreen::FillCostTiles() {
    if (!costContainer || !itemTemplate.Get()) return;
    costContainer->UpdateContainer(resourcesNeeded, false);
    // A reused tile keeps exactly one listener.
    tileClicks.Reset();
    for (ItemRewardItem* tile : costContainer->Items())
        tileClicks += tile->FindResourceClickedSignal.Connect(this, &BuyWithHardCurrencyScreen::OnFindResourceClicked);
}

// The result is a reference, so the case without a container needs a vector that outlives the
// call; the static one serves for it.
const std::vector<ItemRewardItem*>& BuyWithHardCurrencyScreen::CostTiles() const {
    static const std::vector<ItemRewardItem*> none;
    return costContainer ? costContainer->Items() : none;
}

void BuyWithHardCurrencyScreen::OnFindResourceClicked(const ItemType* itemType) {
    if (FindResource)
        FindResource(itemType);
    else
        engine::Log::Info("BuyWithHardCurrencyScreen: no resource finder yet for " +
                          (itemType ? itemType->Name() : std::string("no item")));
}

void BuyWithHardCurrencyScreen::Buy() {
    const std::shared_ptr<World>& world = World::Instance();
    const ItemType* hardCurrency = ItemType::HardCurrency();
    if (!world || !hardCurrency) {
        engine::Log::Error("BuyWithHardCurrencyScreen: no world or hard currency to buy with");
        return;
    }
    // With a price of 30 and only 20 owned, nothing is taken and the shop opens. The popup is not
    // hidden and keeps its callbacks, so the player can press buy again after getting more.
    if (!world->Inventory.Contains(hardCurrency, primeCurrencyNeeded)) return OpenShop();
    world->Inventory.Remove(hardCurrency, primeCurrencyNeeded, ItemSource::BoughtWithHardCurrency);
    CameraView* rig = CameraView::Exists() ? CameraView::Instance() : nullptr;
    // The pickups are made where the camera looks, or at the world origin when there is no camera.
    const engine::Vector3 position = rig ? rig->LookAtPosition() : engine::Vector3(0.0f);
    for (const ItemReward& pair : resourcesNeeded) {
        // SetForceGroup changes the reward, so it works on a copy and the stored list stays as it
        // was.
        auto reward = std::make_shared<ItemReward>(pair);
        reward->SetForceGroup(true);
        const auto group = std::make_shared<CollectableGroup>();
        for (const auto& pickup : Collectable::CreateCollectables(reward, position, group)) pickup->Collect(true);
    }
    // Hide leads to CleanUp, which would clear the callback before it could run, so it is moved
    // out first. Running it last also lets it open a new offer without this Hide wiping that
    // offer's callbacks.
    Action action = std::exchange(mainAction, nullptr);
    Hide();
    if (action) action();
}

// A tap on the background ends here as well. CloseSignal goes out before the popup hides, and the
// close action runs after, moved out first for the same reason as in Buy.
void BuyWithHardCurrencyScreen::OnCloseButtonClicked() {
    CloseSignal.Dispatch();
    Action action = std::exchange(closeAction, nullptr);
    Hide();
    if (action) action();
}

void BuyWithHardCurrencyScreen::CleanUp() {
    mainAction = nullptr;
    closeAction = nullptr;
}

void BuyWithHardCurrencyScreen::OnShow() { GetSceneObject().SetActive(true); }

// CleanUp drops whichever callback was not used, along with what it captured, so a popup hidden by
// other means than its buttons runs neither.
void BuyWithHardCurrencyScreen::OnHide() {
    GetSceneObject().SetActive(false);
    CleanUp();
}

}  // namespace canopy
