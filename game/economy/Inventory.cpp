/*
 * Keeps a count for each item type and limits the pools those types belong to. The counts stand in
 * entries in the order the types were first added, and entryIndex maps a type to its position
 * there. Removing items leaves an entry at 0 rather than erasing it, so the stored positions stay
 * valid. Capacity comes from the inventory settings plus the pool's upgrade index. Changes update
 * the count first and then tell listeners and analytics. Saving copies the counts into records,
 * and loading rebuilds both containers from them.
 */
#include "game/economy/Inventory.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "game/core/EventBus.h"
#include "game/economy/InventorySettings.h"
#include "game/economy/ItemType.h"
#include "game/services/Analytics.h"

namespace canopy {
namespace {

constexpr int INT_MAX_VALUE = std::numeric_limits<int>::max();

constexpr std::array<std::pair<Inventory::InventoryType, std::string_view>, 3> POOL_NAMES = {{
    {Inventory::InventoryType::Backpack, "Backpack"},
    {Inventory::InventoryType::Water, "Water"},
    {Inventory::InventoryType::None, "None"},
}};

// Sums are made in 64 bits and brought back here, so a total above the int range reads as the
// largest int instead of wrapping to a negative number.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), INT_MAX_VALUE));
}

// Null when the settings or the pool's record are absent. The pool None may lack a record, so that
// case gives no warning.
const InventorySettings::InventoryTypeData* SettingsFor(Inventory::InventoryType pool) {
    const InventorySettings* settings = InventorySettings::Instance();
    const InventorySettings::InventoryTypeData* data = settings ? settings->GetDataForType(pool) : nullptr;
    if (!data && pool != Inventory::InventoryType::None)
        engine::Log::Warning(std::string("Inventory: no inventory settings for the pool '") +
                             std::string(Inventory::ToString(pool)) + "'");
    return data;
}

}  // namespace

int Inventory::GetAmount(const ItemType* itemType) const {
    const int* count = FindEntry(itemType);
    return count ? *count : 0;
}

// Includes types whose count has dropped back to 0, since their entries remain.
std::vector<const ItemType*> Inventory::DistinctItems() const {
    std::vector<const ItemType*> types;
    types.reserve(entries.size());
    for (const auto& [itemType, count] : entries) types.push_back(itemType);
    return types;
}

void Inventory::Add(const ItemType* itemType, int amount, ItemSource source) {
    if (!itemType) {
        engine::Log::Error("Inventory: cannot add " + std::to_string(amount) + " of no item type");
        return;
    }
    if (amount < 0) {
        engine::Log::Error("Inventory: cannot add " + std::to_string(amount) + " of '" + itemType->Name() +
                           "'; a loss goes through Remove");
        return;
    }
    // This creates the entry before the capacity is looked at, so a type whose whole amount is cut
    // is still listed with 0. The reference holds only until another type is added, so do not use
    // it after the signals below, whose listeners may add one.
    int& count = Entry(itemType);
    const InventorySettings::InventoryTypeData* data = SettingsFor(itemType->InventoryType);
    if (data && !data->AllowOverflowByRewards) {
        // A pool can stand over capacity (lowered content, old saves): then
        // there is no room, and the cut stops at 0 rather than taking items.
        const std::int64_t room = static_cast<std::int64_t>(GetMaxSize(itemType->InventoryType)) -
                                  GetSpaceOccupied(itemType->InventoryType);
        // With a capacity of 50 and 47 held, adding 5 is cut to 3. With 55 held the room is -5 and
        // nothing is added.
        amount = static_cast<int>(std::min<std::int64_t>(amount, std::max<std::int64_t>(0, room)));
    }
    // Counts are 32-bit in saves; stop at the top instead of wrapping.
    amount = std::min(amount, INT_MAX_VALUE - count);
    count += amount;

    // Listeners see the new count already in place and receive the amount after the cuts, which
    // can be 0.
    EventBus::InventoryChangedSignal.Dispatch();
    ItemAddedSignal.Dispatch(itemType, amount);
    InventoryChangedSignal.Dispatch(itemType, amount);
    Analytics::Service().DispatchItemPickup(itemType, amount, source);
}

void Inventory::Remove(const ItemType* itemType, int amount, ItemSource source) {
    if (!itemType) {
        engine::Log::Error("Inventory: cannot remove " + std::to_string(amount) + " of no item type");
        return;
    }
    if (amount < 0) {
        engine::Log::Error("Inventory: cannot remove " + std::to_string(amount) + " of '" + itemType->Name() +
                           "'; a gain goes through Add");
        return;
    }
    if (const auto found = entryIndex.find(itemType); found != entryIndex.end()) {
        int& count = entries[found->second].second;
        // Stops at 0, so taking 5 from a count of 3 leaves 0; Add relies on counts never being
        // negative when it works out the distance to the top.
        count = std::max(0, count - amount);
    }
    EventBus::InventoryChangedSignal.Dispatch();
    // A loss is announced as a negative amount. The check above has ruled out negative input, so
    // the negation cannot overflow.
    InventoryChangedSignal.Dispatch(itemType, -amount);
    Analytics::Service().DispatchItemSpend(itemType, amount, source);
}

void Inventory::Remove(const std::vector<const ItemType*>& itemTypes, ItemSource source) {
    for (const ItemType* itemType : itemTypes) Remove(itemType, 1, source);
}

void Inventory::Remove(const std::vector<ItemReward>& rewards, ItemSource source) {
    for (const ItemReward& reward : rewards) Remove(reward.itemType, reward.amount, source);
}

bool Inventory::Contains(const ItemType* itemType, int amount) const {
    const int* count = FindEntry(itemType);
    // A type without an entry passes only when exactly 0 is asked for.
    return count ? *count >= amount : amount == 0;
}

bool Inventory::Contains(const std::vector<ItemReward>& rewards) const {
    // Summed first: a list naming one item twice needs both amounts.
    const std::vector<ItemReward> needed = ItemReward::SumByType(rewards);
    return std::all_of(needed.begin(), needed.end(),
                       [this](const ItemReward& reward) { return Contains(reward.itemType, reward.amount); });
}

// Each mention stands for one item, so a list of A, A, B needs two of A and one of B. A null in
// the list makes the answer false, because Add and loading refuse null types and its count is
// therefore 0.
bool Inventory::Contains(const std::vector<const ItemType*>& itemTypes) const {
    std::vector<std::pair<const ItemType*, std::int64_t>> needed;
    for (const ItemType* itemType : itemTypes) {
        const auto found = std::find_if(needed.begin(), needed.end(), [&](const auto& n) { return n.first == itemType; });
        if (found == needed.end())
            needed.emplace_back(itemType, 1);
        else
            ++found->second;
    }
    return std::all_of(needed.begin(), needed.end(),
                       [this](const auto& n) { return GetAmount(n.first) >= n.second; });
}

// The pool None has no limit. Elsewhere 48 held of 50 accepts 2 more but not 3, even if the pool's
// settings let rewards overflow, in which case Add would take them all.
bool Inventory::CanAdd(const ItemType* itemType, int amount) const {
    if (!itemType) return false;
    if (itemType->InventoryType == InventoryType::None) return true;
    return static_cast<std::int64_t>(GetSpaceOccupied(itemType->InventoryType)) + amount <=
           GetMaxSize(itemType->InventoryType);
}

bool Inventory::CanAdd(const std::vector<const ItemType*>& itemTypes) const {
    return std::all_of(itemTypes.begin(), itemTypes.end(),
                       [this](const ItemType* itemType) { return CanAdd(itemType, 1); });
}

int Inventory::GetSpaceOccupied(InventoryType pool) const {
    std::int64_t occupied = 0;
    for (const auto& [itemType, count] : entries)
        if (itemType && itemType->InventoryType == pool) occupied += count;
    return Saturated(occupied);
}

int Inventory::GetMaxSize(InventoryType pool) const {
    const InventorySettings::InventoryTypeData* data = SettingsFor(pool);
    // Without settings the size is 0, so CanAdd refuses a positive amount for such a pool.
    if (!data) return 0;
    // A base of 50 with 10 per upgrade and an index of 3 gives 80. Both factors are widened first,
    // so the product cannot overflow.
    return Saturated(static_cast<std::int64_t>(data->BaseSize) +
                     static_cast<std::int64_t>(GetSlotUpgradeIndex(pool)) * data->SizePerSlotUpgrade);
}

int Inventory::GetNextUpgradeInventoryMaxSize(InventoryType pool) const {
    const InventorySettings::InventoryTypeData* data = SettingsFor(pool);
    return Saturated(static_cast<std::int64_t>(GetMaxSize(pool)) + (data ? data->SizePerSlotUpgrade : 0));
}

// Not a pure read despite the const: the first question about a pool records it with index 0. Do
// not call this while iterating over slotUpgradeIndices, since the new element may move the
// others.
int Inventory::GetSlotUpgradeIndex(InventoryType pool) const {
    for (const auto& [type, index] : slotUpgradeIndices)
        if (type == pool) return index;
    slotUpgradeIndices.emplace_back(pool, 0);
    return 0;
}

// Overwrites the pool's pair where there is one, because the lookup returns the first match and a
// second pair would go unseen.
void Inventory::SetSlotUpgradeIndex(InventoryType pool, int index) {
    for (auto& pair : slotUpgradeIndices)
        if (pair.first == pool) {
            pair.second = index;
            return;
        }
    slotUpgradeIndices.emplace_back(pool, index);
}

std::vector<ItemReward> Inventory::GetUpgradeCost(InventoryType pool) const {
    const InventorySettings::InventoryTypeData* data = SettingsFor(pool);
    if (!data || data->SlotUpgrades.empty()) return {};
    const int last = static_cast<int>(data->SlotUpgrades.size()) - 1;
    // Past the end of the list the last cost repeats: with three costs, indices 0, 1 and 2 read
    // their own and index 5 reads the third.
    const int index = std::clamp(GetSlotUpgradeIndex(pool), 0, last);
    return data->SlotUpgrades[static_cast<std::size_t>(index)].ItemsNeeded;
}

// Neither checks nor takes the cost. A caller that charges for the upgrade must ask GetUpgradeCost
// before this call, since afterwards it answers for the next step.
void Inventory::UpgradeInventory(InventoryType pool) {
    const int index = GetSlotUpgradeIndex(pool);
    SetSlotUpgradeIndex(pool, index == INT_MAX_VALUE ? index : index + 1);
    // Sent after the index is stored, so a listener that asks for the size gets the new one.
    MaxSizeChanged.Dispatch(pool);
}

void Inventory::OnSerializing() {
    // Rebuilt for each save, so records of an earlier save are not written twice.
    serializedItems.clear();
    serializedItems.reserve(entries.size());
    for (const auto& [itemType, count] : entries) serializedItems.push_back({itemType, count});
}

// Accepts two forms of saved contents: records with a count, or a plain list with one element per
// item. Records win when there are any, and the list is then not counted.
void Inventory::OnDeserialized() {
    // Has to come before the list is emptied at the end, as it counts from that list.
    amountOfItems = static_cast<int>(std::count_if(items.begin(), items.end(), [](const ItemType* itemType) {
        return itemType && itemType->CountsTowardsMaxInventory;
    }));
    entries.clear();
    entryIndex.clear();
    if (!serializedItems.empty()) {
        for (const SerializableItemInInventory& record : serializedItems) {
            if (!record.ItemType) {
                engine::Log::Warning("Inventory: dropped a saved count of " + std::to_string(record.Amount) +
                                     " whose item type no longer exists");
                continue;
            }
            if (record.Amount < 0)
                engine::Log::Warning("Inventory: saved count of '" + record.ItemType->Name() + "' was " +
                                     std::to_string(record.Amount) + "; set to 0");
            // Assigned rather than added, so if two records name one type, the later one stands.
            Entry(record.ItemType) = std::max(0, record.Amount);
        }
        return;
    }
    for (const ItemType* itemType : items) {
        if (!itemType) {
            engine::Log::Warning("Inventory: dropped a saved item whose item type no longer exists");
            continue;
        }
        // A list of A, A, B ends as 2 of A and 1 of B. The reference is fetched anew each time,
        // because a new type may move the entries.
        int& count = Entry(itemType);
        if (count < INT_MAX_VALUE) ++count;
    }
    items.clear();
}

std::string_view Inventory::ToString(InventoryType pool) {
    for (const auto& [value, name] : POOL_NAMES)
        if (value == pool) return name;
    // Reached only by a value outside the table, such as a number cast to the enum.
    return "Unknown";
}

// The match is exact, including case; any other text gives no value, leaving the caller to choose
// a fallback.
std::optional<Inventory::InventoryType> Inventory::InventoryTypeFromString(std::string_view name) {
    for (const auto& [value, text] : POOL_NAMES)
        if (text == name) return value;
    return std::nullopt;
}

int& Inventory::Entry(const ItemType* itemType) {
    // For a new type the position stored is the current size, which is where the next line appends
    // its count. The two steps must stay together, or the index points at the wrong entry.
    const auto [found, added] = entryIndex.try_emplace(itemType, entries.size());
    if (added) entries.emplace_back(itemType, 0);
    return entries[found->second].second;
}

// Unlike Entry this never creates anything, so queries leave the list of types alone. The pointer
// is good only until an entry is added.
const int* Inventory::FindEntry(const ItemType* itemType) const {
    const auto found = entryIndex.find(itemType);
    return found == entryIndex.end() ? nullptr : &entries[found->second].second;
}

}  // namespace canopy
