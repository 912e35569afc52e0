#pragma once
// An item and an amount with the source it comes from or goes to. Paid as a
// reward, and used everywhere as the pair of costs, prices and recipes.
//
// Authored in assets as a list of {"itemType": "<guid>", "amount": 3}, with an
// optional "Source" by name (the owner usually sets the source).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetReader.h"
#include "game/economy/IReward.h"
#include "game/services/ItemSource.h"

namespace canopy {

class ItemType;

class ItemReward : public IReward {
public:
    ItemReward() = default;
    ItemReward(const ItemType* itemType, int amount, ItemSource source);

    std::string Sprite() const override;
    int Amount() const override { return amount; }
    void SetAmount(int value) override { amount = value; }
    bool ForceGroup() const override { return forceGroup; }
    // Code that pays a single item reward as a group sets this first.
    void SetForceGroup(bool value) { forceGroup = value; }
    // Whether the world's inventory has room for it.
    bool IsCollectable() const override;
    bool ShowRewardInJobScreen() const override { return true; }
    // Same item type, amount and source.
    std::shared_ptr<IReward> Clone() const override;
    // Adds the amount to the world's inventory with the reward's source.
    void Collect() const override;
    // "UI/Label/InventoryFull" at the position with the negative sound, and
    // the "inventoryFull" report.
    void HandleNotCollectable(engine::Vector3 worldPosition) const override;

    const canopy::ItemType* GetItemType() const { return itemType; }
    // Same item type and amount (lists of pairs keep one tile per pair).
    bool operator==(const ItemReward& other) const { return itemType == other.itemType && amount == other.amount; }

    // Reads the authored list in data[field] into out. The list is filled
    // completely before any item type reference is registered, so the slots
    // the reader fills later stay where they are; out must not be resized or
    // moved until the database has resolved the references.
    static void ReadList(const nlohmann::json& data, const char* field, engine::AssetReader& reader,
                         std::vector<ItemReward>& out);
    // One pair per item type, in the order each type first appears, its
    // amounts added up (and kept with the first pair's source): a cost that
    // names an item twice needs both amounts at once.
    static std::vector<ItemReward> SumByType(const std::vector<ItemReward>& pairs);

    // saved: Source, itemType, amount, forceGroup
    const canopy::ItemType* itemType = nullptr;
    int amount = 0;
    ItemSource Source = ItemSource::Unknown;

private:
    bool forceGroup = false;
};

}  // namespace canopy
