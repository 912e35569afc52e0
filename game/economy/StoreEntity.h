#pragma once
// A store of the world run by a character: a few offers, each a small stack
// of an available item at a price in the store's currency, all replaced at
// every restock. A bought offer stays empty until then.

#include <memory>
#include <string>
#include <vector>

#include "game/core/Signal.h"
#include "game/economy/ItemReward.h"
#include "game/world/StaticEntity.h"

namespace canopy {

class ItemType;
class StoreEntityType;

// One offer of a store: what it sells and what it costs.
struct StoreItem {
    // For the save reader: nothing offered.
    StoreItem() = default;
    StoreItem(const ItemType* itemType, int amount, const ItemType* currency, int price, ItemSource source)
        : Reward(itemType, amount, source), Price(currency, price, source) {}

    // saved: Reward, Price, IsBought
    ItemReward Reward;
    ItemReward Price;
    bool IsBought = false;
};

class StoreEntity : public StaticEntity {
public:
    using StoreItem = canopy::StoreItem;

    // For the save reader.
    StoreEntity() = default;
    // BaseSlots offers; the first tick restocks.
    StoreEntity(const canopy::StoreEntityType* type, std::string viewGuid);

    // Counts down to the next restock; a long tick restocks once.
    void Tick(float elapsedTime) override;

    // The type; saved as the entity's type.
    const canopy::StoreEntityType* StoreEntityType() const;
    void SetStoreEntityType(const canopy::StoreEntityType* type);

    // A new offer: 1 to 3 units of an available possible item that no slot
    // offers yet (any available one when all are offered), priced by value.
    // Without a world yet, or without anything to sell or a currency worth
    // something, an empty offer that reads as bought.
    std::shared_ptr<StoreItem> CreateStoreItem() const;
    // Restarts the timer and gives every slot a new offer.
    void RefreshStoreItems();
    // Pays the offer's items straight into the inventory and marks its slot
    // bought. Takes no price and does not test IsBought: the caller does both.
    void Buy(const StoreItem* offer);
    // Appends a new offer and announces it on the event bus.
    void UnlockExtraSlot();
    int AvailableExtraSlots() const;

    // ceil(itemValue / currencyValue x amount x multiplier x factor), in
    // 32-bit floats from left to right; never below 0.
    static int CalculatePrice(int itemValue, int currencyValue, int amount, float multiplier, float factor);

    // Save hook after reading: offers that did not load are dropped, and
    // missing slots are added up to BaseSlots.
    void OnDeserialized();
    // The save reader's report of a member of this store that could not be
    // read; it skips that member and goes on.
    void OnError() const;

    // Nothing dispatches it; the store screen listens to it.
    Signal<> SlotsUpgradedSignal;
    // The offers were restocked or one was bought.
    Signal<> SlotsChangedSignal;

    // saved: StoreEntityType (the entity's type), Slots, TimeToRefresh
    std::vector<std::shared_ptr<StoreItem>> Slots;
    // Seconds left until the next restock.
    float TimeToRefresh = 0.0f;

private:
    std::shared_ptr<StoreItem> Placeholder() const;
};

}  // namespace canopy
