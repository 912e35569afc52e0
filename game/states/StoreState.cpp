/*
 * Answers the store screen's signals: a press on an offer or on the restock button goes through
 * checks, then takes the price from the inventory, then changes the store. When the price is not
 * held, the flow turns to the buy-missing popup and ends there, so the player has to press again
 * after buying. The view is kept as a handle and the store is looked up anew for each signal,
 * since either may be gone by then. Screen signals are connected only between activation and
 * deactivation.
 */
#include "game/states/StoreState.h"

#include <string>
#include <vector>

#include "game/economy/Inventory.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/services/Analytics.h"
#include "game/services/ItemSource.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/StoreScreen.h"
#include "game/views/StoreEntityView.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// A store without a type is still reported, as Unknown, so callers need no check of their own.
ItemSource SourceOf(const StoreEntity& store) {
    const StoreEntityType* type = store.StoreEntityType();
    return type ? type->ItemSource : ItemSource::Unknown;
}

// Also serves as the popup's callback after a purchase, when the store screen may no longer exist.
void RefreshScreen() {
    if (StoreScreen* screen = StoreScreen::Existing()) screen->Refresh();
}

// Closing the popup without buying still says why nothing was bought.
void NotEnoughLabel() {
    if (LabelScreen* labels = LabelScreen::Instance())
        labels->SpawnLabel(Localization::GetTranslation("UI/Label/NotEnoughResources"), false);
}

void ShowInventoryFull() {
    if (AlertScreen* alert = AlertScreen::Instance())
        alert->Show(ScreenCategory::GENERAL, ScreenName::NONE, Localization::GetTranslation("UI/Screen/Alert/InventoryFull/Title"),
                    Localization::GetTranslation("UI/Screen/Alert/InventoryFull/Description"),
                    Localization::GetTranslation("UI/Screen/Alert/InventoryFull/Button"), {}, {});
}

// Works for any screen class with Existing, Show and Hide; does nothing when there is no such
// screen.
template <class T> void SetShown(bool shown) {
    if (T* screen = T::Existing()) shown ? screen->Show() : screen->Hide();
}

}  // namespace

// The comparison is strict. With a pool of 50 that holds 45, an offer of 4 gives 49 and fits,
// while an offer of 5 gives 50 and is refused. Goods without an item type never fit, as they have
// no pool to count in.
bool StoreState::Fits(const Inventory& inventory, const StoreItem& offer) {
    const ItemType* goods = offer.Reward.GetItemType();
    if (!goods) return false;
    const Inventory::InventoryType pool = goods->InventoryType;
    return inventory.GetSpaceOccupied(pool) + offer.Reward.Amount() < inventory.GetMaxSize(pool);
}

int StoreState::RestockPrice(float secondsLeft) { return MonetizationHelper::GetHardcurrencyFromTime(secondsLeft); }

StoreEntity* StoreState::Store() const {
    const StoreEntityView* shown = view.Get();
    return shown ? shown->GetStoreEntity() : nullptr;
}

// Signals are connected only when both the screen and the store are there, but the counters show
// in either case.
void StoreState::OnActivate() {
    view = Data.Get<StoreEntityView*>(0);
    StoreEntity* store = Store();
    StoreScreen* screen = StoreScreen::Instance();
    if (screen && store) {
        screen->Show(*store);
        screenSignals += screen->BuyItemClickedSignal.Connect(this, &StoreState::BuyItem);
        screenSignals += screen->RefreshNowClickedSignal.Connect(this, &StoreState::RefreshNow);
        screenSignals += screen->CloseClickedSignal.Connect(this, &StoreState::Close);
    }
    SetShown<HardCurrencyScreen>(true);
    SetShown<ExperienceScreen>(true);
    const StoreEntityType* type = store ? store->StoreEntityType() : nullptr;
    // Marks this kind of store as visited. It depends on the store's type and the world, not on
    // the screen having opened.
    if (type && World::Exists()) World::Instance()->Progression.SetKey(type->VisitedProgressionKey());
}

// The signals are dropped here so that the next activation does not connect them a second time and
// answer one press twice.
void StoreState::OnDeactivate() {
    SetShown<StoreScreen>(false);
    screenSignals.Reset();
    SetShown<HardCurrencyScreen>(false);
    SetShown<ExperienceScreen>(false);
}

void StoreState::Close() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

// The checks run before anything is taken, so a refused purchase costs nothing. A null or already
// bought offer, a missing store or a missing world ends the call silently.
void StoreState::BuyItem(const StoreItem* offer) {
    StoreEntity* store = Store();
    if (!offer || offer->IsBought || !store || !World::Exists()) return;
    Inventory& inventory = World::Instance()->Inventory;
    if (!inventory.Contains(offer->Price.GetItemType(), offer->Price.Amount())) return OfferMissingPrice(*offer);
    // Room is checked while the price is still in the inventory, so space that the payment would
    // free does not count.
    if (!Fits(inventory, *offer)) return ShowInventoryFull();
    const ItemSource source = SourceOf(*store);
    inventory.Remove(offer->Price.GetItemType(), offer->Price.Amount(), source);
    Analytics::Service().DispatchStoreItemBought(source, *offer);
    store->Buy(offer);
}

// The store must exist, as it is used here without a check; BuyItem, the one caller, has made sure
// of it.
void StoreState::OfferMissingPrice(const StoreItem& offer) const {
    const StoreEntity* store = Store();
    const std::vector<ItemReward> missing = MonetizationHelper::GetMissingResources({offer.Price});
    const ItemSource source = SourceOf(*store);
    // Reported as the popup opens, whatever the player does next.
    Analytics::Service().DispatchStoreItemNotBoughtInsufficientResources(source, offer, missing);
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    if (!popup) return NotEnoughLabel();
    const ItemType* goods = offer.Reward.GetItemType();
    // The popup's callback can run long after this call, when the reference may no longer be
    // valid, so it captures a copy of the offer. The source and the missing items are captured by
    // value for the same reason.
    const StoreItem bought = offer;
    // Buying the coins buys no offer: the player presses the tile again.
    popup->Offer(
        "store: " + std::string(ToString(offer.Reward.Source)) + ", buy item: " + (goods ? goods->Name() : std::string()),
        Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/StoreItem"), missing,
        [source, bought, missing] {
            Analytics::Service().DispatchStoreItemMissingResourcesBought(source, bought, missing);
            RefreshScreen();
        },
        NotEnoughLabel);
}

// The price is worked out once, from the time left at the press, and the same number is checked,
// offered and taken. Calculating it again in between could charge a different amount from the one
// checked. The restock comes last, after the payment.
void StoreState::RefreshNow() {
    StoreEntity* store = Store();
    const ItemType* sun = ItemType::HardCurrency();
    if (!store || !sun || !World::Exists()) return;
    const int price = RestockPrice(store->TimeToRefresh);
    Inventory& inventory = World::Instance()->Inventory;
    if (!inventory.Contains(sun, price)) return OfferMissingSuns(price);
    inventory.Remove(sun, price, ItemSource::BoughtWithHardCurrency);
    store->RefreshStoreItems();
}

// Unlike a missing offer price, this sends no analytics event from here. A successful purchase
// only refreshes the screen; the restock itself waits for another press.
void StoreState::OfferMissingSuns(int price) const {
    const StoreEntity* store = Store();
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    if (!popup || !store) return NotEnoughLabel();
    // The popup sends a lack of Suns on to the shop.
    popup->Offer("store refresh: " + std::string(ToString(SourceOf(*store))),
                Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/StoreRefresh"),
                MonetizationHelper::GetMissingResources(ItemType::HardCurrency(), price), RefreshScreen, NotEnoughLabel);
}

}  // namespace canopy
