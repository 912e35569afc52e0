/*
 * Settles the price of a decoration and then runs the caller's callback. When the inventory holds
 * the cost, Buy calls Pay and the callback before it returns; otherwise OfferMissing opens a popup
 * whose purchase leads to the same two steps later. A caller must therefore put its follow-up work
 * in the callback and not behind the return value.
 */
#include "game/states/DecorationPurchase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/economy/Collectable.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/services/Analytics.h"
#include "game/services/ItemSource.h"
#include "game/services/Localization.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

std::string Origin(const DecorationType& type) { return "decoration: " + type.Name(); }

}  // namespace

bool DecorationPurchase::Buy(const DecorationType& type, engine::Vector3 position, Bought bought) {
    const auto& world = World::Instance();
    if (!world) return false;
    const ItemReward& cost = type.Cost;
    if (world->Inventory.Contains(cost.GetItemType(), cost.Amount())) {
        Pay(type, position);
        if (bought) bought();
        return true;
    }
    OfferMissing(type, position, std::move(bought));
    return false;
}

// Grants the experience first and then removes the cost. Neither the world nor the stock is
// checked here, so the cost has to be covered before the call.
void DecorationPurchase::Pay(const DecorationType& type, engine::Vector3 position) {
    for (const auto& pickup : Collectable::CreateCollectables(std::make_shared<ExperienceReward>(EXPERIENCE), position))
        pickup->Collect(true);
    World::Instance()->Inventory.Remove(type.Cost.GetItemType(), type.Cost.Amount(), ItemSource::Decoration);
}

void DecorationPurchase::OfferMissing(const DecorationType& type, engine::Vector3 position, Bought bought) {
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    if (!popup) return;
    const std::vector<ItemReward> missing = MonetizationHelper::GetMissingResources(type.Cost.GetItemType(), type.Cost.Amount());
    const std::vector<ItemReward> full{type.Cost};
    // The popup's callbacks can run after this function has returned, so they hold copies of the
    // price, the position and the callback. The type is held by pointer and must still exist then.
    const DecorationType* kind = &type;
    // A lack of Suns themselves goes on to the shop through the popup.
    popup->Offer(
        Origin(type), Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/Decorations"), missing,
        [kind, full, position, bought] {
            Analytics::Service().DispatchDecorationMissingResourcesBought(ItemSource::Decoration, kind, full);
            Pay(*kind, position);
            if (bought) bought();
        },
        [kind, full] { Analytics::Service().DispatchDecorationNotBoughtInsufficientResources(ItemSource::Decoration, kind, full); });
}

}  // namespace canopy
