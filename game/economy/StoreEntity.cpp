/*
 * Stocks a store with randomly drawn, priced offers, replaces them when a countdown runs out, and
 * hands over what is bought. Construction, restocking, slot unlocking and save repair all build
 * offers through CreateStoreItem, which reads Slots to avoid repeating an item, so the order in
 * which slots are filled affects the result. A purchase only marks its slot; the slot gets a new
 * offer at the next restock. Screens follow SlotsChangedSignal, while other game systems hear of
 * purchases and added slots through the event bus.
 */
#include "game/economy/StoreEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/core/FloatToInt.h"
#include "game/core/IListExtension.h"
#include "game/economy/ItemType.h"
#include "game/economy/StoreEntityType.h"
#include "game/world/World.h"

namespace canopy {

// Offers are appended one at a time so that each draw sees those before it. A missing type or a
// negative BaseSlots gives no slots.
StoreEntity::StoreEntity(const canopy::StoreEntityType* type, std::string viewGuid)
    : StaticEntity(type, std::move(viewGuid)) {
    const int count = type ? std::max(0, type->BaseSlots) : 0;
    for (int i = 0; i < count; ++i) Slots.push_back(CreateStoreItem());
}

const canopy::StoreEntityType* StoreEntity::StoreEntityType() const {
    return dynamic_cast<const canopy::StoreEntityType*>(EntityType);
}

void StoreEntity::SetStoreEntityType(const canopy::StoreEntityType* type) { SetType(type); }

// Time past zero is not carried over: with 10 seconds left, a tick of 25 reaches -15 and the timer
// restarts at the full period. An infinite or NaN tick leaves the timer as it was.
void StoreEntity::Tick(float elapsedTime) {
    StaticEntity::Tick(elapsedTime);
    if (std::isfinite(elapsedTime)) TimeToRefresh -= elapsedTime;
    // A NaN timer read from a save would never run out.
    if (TimeToRefresh <= 0.0f || std::isnan(TimeToRefresh)) RefreshStoreItems();
}

std::shared_ptr<StoreItem> StoreEntity::Placeholder() const {
    const auto* type = StoreEntityType();
    auto offer = std::make_shared<StoreItem>(nullptr, 0, nullptr, 0, type ? type->ItemSource : ItemSource::Unknown);
    offer->IsBought = true;
    return offer;
}

// Amount, item and price factor are drawn from the shared random generator in that order, so
// moving a draw changes what a given seed produces.
std::shared_ptr<StoreItem> StoreEntity::CreateStoreItem() const {
    // A store built while the first world is made from the scenes; its first
    // tick restocks.
    const auto* type = StoreEntityType();
    if (!World::Instance() || !type) return Placeholder();

    engine::Random& random = engine::Runtime::Current().GetRandom();
    const int amount = random.Range(1, 4);
    std::vector<const ItemType*> available;
    for (const ItemType* item : type->PossibleItems)
        if (item && item->IsAvailable() && item->HardCurrencyValue() >= 1) available.push_back(item);
    std::vector<const ItemType*> fresh;
    for (const ItemType* item : available) {
        // During a restock the slot being replaced still holds its old offer, so that item is also
        // avoided while another one is left.
        const bool offered = std::any_of(Slots.begin(), Slots.end(),
                                         [&](const auto& slot) { return slot && slot->Reward.itemType == item; });
        if (!offered) fresh.push_back(item);
    }
    const ItemType* item = IListExtension::Random(fresh.empty() ? available : fresh, random);
    const int currencyValue = type->Currency ? type->Currency->HardCurrencyValue() : 0;
    // Nothing to sell, or nothing to price it in: the slot stays empty until the next restock.
    if (!item || currencyValue < 1) return Placeholder();

    // Unusable bounds fall back to 1 for the low end and to the low end for the high one; swapped
    // bounds are put in order before the draw.
    const float low = std::isfinite(type->PriceVariationMin) ? type->PriceVariationMin : 1.0f;
    const float high = std::isfinite(type->PriceVariationMax) ? type->PriceVariationMax : low;
    const float factor = random.Range(std::min(low, high), std::max(low, high));
    const int price = CalculatePrice(item->HardCurrencyValue(), currencyValue, amount, type->PriceMultiplier, factor);
    return std::make_shared<StoreItem>(item, amount, type->Currency, price, type->ItemSource);
}

// Dividing as floats keeps fractions until the final rounding up: value 6 in a currency worth 4,
// amount 3, multiplier 1 and factor 1.1 give 1.5 x 3 x 1.1 = 4.95, so the price is 5.
int StoreEntity::CalculatePrice(int itemValue, int currencyValue, int amount, float multiplier, float factor) {
    if (currencyValue == 0) return 0;
    const float price = static_cast<float>(itemValue) / static_cast<float>(currencyValue) * static_cast<float>(amount) *
                        multiplier * factor;
    return std::max(0, FloatToInt::Ceil(price));
}

void StoreEntity::RefreshStoreItems() {
    const auto* type = StoreEntityType();
    TimeToRefresh = type ? type->TimeToRestockInHours * 60.0f * 60.0f : 0.0f;
    // Slot by slot, so each new offer sees the new ones before it and the old ones after.
    for (auto& slot : Slots) slot = CreateStoreItem();
    SlotsChangedSignal.Dispatch();
}

// The offer is matched by address, so a pointer kept from before a restock is refused once its
// slot was replaced. Both signals go out after the slot is marked, so listeners already see it as
// bought.
void StoreEntity::Buy(const StoreItem* offer) {
    const auto held = std::find_if(Slots.begin(), Slots.end(), [&](const auto& slot) { return slot.get() == offer; });
    if (!offer || held == Slots.end()) {
        engine::Log::Warning("StoreEntity: the bought offer is not one of " + ViewGuid);
        return;
    }
    // Keeps the offer alive through the listeners below.
    const std::shared_ptr<StoreItem> bought = *held;
    bought->Reward.Collect();
    bought->IsBought = true;
    SlotsChangedSignal.Dispatch();
    EventBus::StoreItemBoughtSignal.Dispatch(this, bought.get());
}

void StoreEntity::UnlockExtraSlot() {
    Slots.push_back(CreateStoreItem());
    EventBus::StoreSlotUpgradedSignal.Dispatch(this);
}

int StoreEntity::AvailableExtraSlots() const {
    const auto* type = StoreEntityType();
    return type ? type->MaxSlots - static_cast<int>(Slots.size()) : 0;
}

// Empty entries must go before counting, or they would pass for slots: with BaseSlots 3 and one of
// three offers unreadable, two remain and one is added. Slots beyond BaseSlots are kept.
void StoreEntity::OnDeserialized() {
    const auto before = Slots.size();
    Slots.erase(std::remove(Slots.begin(), Slots.end(), nullptr), Slots.end());
    if (Slots.size() != before)
        engine::Log::Warning("StoreEntity: dropped " + std::to_string(before - Slots.size()) + " offers of " + ViewGuid +
                             " that could not be read");
    const auto* type = StoreEntityType();
    const int base = type ? type->BaseSlots : 0;
    while (static_cast<int>(Slots.size()) < base) UnlockExtraSlot();
}

void StoreEntity::OnError() const { engine::Log::Warning("OnError!"); }

}  // namespace canopy
