#pragma once
// The amounts of every item the player owns, capped per capacity pool. Every
// gain and loss names its source and is reported to analytics, item by item.
//
// Counts live in a map keyed by item type that keeps the order in which the
// types were first added or removed; once a type has an entry it stays, also
// at 0. The list forms below exist for the save.

#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/Signal.h"
#include "game/economy/ItemReward.h"
#include "game/services/ItemSource.h"

namespace canopy {

class ItemType;

class Inventory {
public:
    // The capacity pools; None has no limit. Saved by name.
    enum class InventoryType { Backpack = 0, Water = 1, None = 2 };
    static constexpr InventoryType BACKPACK_TYPE = InventoryType::Backpack;

    // The save form of one count.
    struct SerializableItemInInventory {
        const canopy::ItemType* ItemType = nullptr;
        int Amount = 0;
    };

    // Raised by every Add with the amount actually added.
    Signal<const ItemType*, int> ItemAddedSignal;
    // Raised by every Add (+amount) and Remove (-amount).
    Signal<const ItemType*, int> InventoryChangedSignal;
    // Raised by UpgradeInventory.
    Signal<InventoryType> MaxSizeChanged;

    // 0 when the type has no entry.
    int GetAmount(const ItemType* itemType) const;
    // Every item type with an entry, also those at 0, in entry order.
    std::vector<const ItemType*> DistinctItems() const;

    // Adds the amount, cut to the pool's free space (never below 0) when the
    // pool does not allow overflow, and kept below the 32-bit limit. Signals
    // and the "itemPickup" report carry the amount actually added, also 0.
    void Add(const ItemType* itemType, int amount, ItemSource source);
    void Add(const ItemType* itemType, ItemSource source) { Add(itemType, 1, source); }

    // Lowers the count, not below 0; a type without an entry is left alone.
    // Never refuses (callers test Contains first); the signals carry -amount
    // and "itemSpend" the amount asked for.
    void Remove(const ItemType* itemType, int amount, ItemSource source);
    void Remove(const ItemType* itemType, ItemSource source) { Remove(itemType, 1, source); }
    // One unit per element, in order, each with its own signals and report.
    void Remove(const std::vector<const ItemType*>& itemTypes, ItemSource source);
    // Each pair's amount of its item type, in order.
    void Remove(const std::vector<ItemReward>& rewards, ItemSource source);

    // The type has an entry with at least the amount, or has none and the amount is 0.
    bool Contains(const ItemType* itemType, int amount) const;
    // Every pair is held, each on its own (an empty list passes).
    bool Contains(const std::vector<ItemReward>& rewards) const;
    // Each distinct type is held as often as it occurs.
    bool Contains(const std::vector<const ItemType*>& itemTypes) const;

    // True for the pool None; otherwise whether the amount fits the capacity.
    bool CanAdd(const ItemType* itemType, int amount) const;
    bool CanAdd(const ItemType* itemType) const { return CanAdd(itemType, 1); }
    // One unit of each element, each tested on its own.
    bool CanAdd(const std::vector<const ItemType*>& itemTypes) const;

    // The sum of the counts of the pool's item types.
    int GetSpaceOccupied(InventoryType pool) const;
    // The pool's base size plus its upgrades; 0, with a warning, for a pool
    // the settings do not configure.
    int GetMaxSize(InventoryType pool) const;
    int GetNextUpgradeInventoryMaxSize(InventoryType pool) const;
    // Upgrades bought for the pool; asking for a pool never upgraded saves
    // the pair (pool, 0).
    int GetSlotUpgradeIndex(InventoryType pool) const;
    void SetSlotUpgradeIndex(InventoryType pool, int index);
    // The price of the next upgrade; past the last listed one, the last one's.
    std::vector<ItemReward> GetUpgradeCost(InventoryType pool) const;
    // Counts one more upgrade and announces it. Takes no cost: callers remove
    // GetUpgradeCost first.
    void UpgradeInventory(InventoryType pool);
    bool CanUpgrade() const { return true; }

    // Save hooks: before writing, and after reading.
    void OnSerializing();
    void OnDeserialized();

    static std::string_view ToString(InventoryType pool);
    static std::optional<InventoryType> InventoryTypeFromString(std::string_view name);

    // --- saved form ---
    // Upgrades bought per pool, at most one pair per pool. Mutable: reading
    // the index of a pool never upgraded records its pair.
    mutable std::vector<std::pair<InventoryType, int>> slotUpgradeIndices;
    std::vector<SerializableItemInInventory> serializedItems;
    // Old saves: one entry per unit owned.
    std::vector<const ItemType*> items;
    // Old saves: the backpack's upgrade index (read by a save migration).
    int currentIndex = 0;
    // Obsolete; recomputed on load, read by nothing.
    int amountOfItems = 0;

private:
    // The count of the type, made (at 0) when missing.
    int& Entry(const ItemType* itemType);
    const int* FindEntry(const ItemType* itemType) const;

    std::vector<std::pair<const ItemType*, int>> entries;
    std::unordered_map<const ItemType*, std::size_t> entryIndex;
};

}  // namespace canopy
