#pragma once
// The data asset of one item kind: fruit, meals, tools, water, coins and the
// hard currency. Authored under the resource folder "Items".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/SerializableType.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class ItemType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Items";
    static constexpr const char* HARD_CURRENCY_NAME = "HardCurrency";

    // The inventory tab; there is no value 0.
    enum class ItemCategory { MealsAndDrinks = 1, Organic = 2, ToolsAndProducts = 3 };

    // A localized text term.
    std::string Title;
    // A sprite name.
    std::string Sprite;
    ItemCategory Category = ItemCategory::MealsAndDrinks;
    // The capacity pool the item counts in.
    Inventory::InventoryType InventoryType = Inventory::InventoryType::Backpack;
    // Available only once the world holds this key (an empty key counts as held)...
    ProgressionKey RequiredKey;
    // ...and from this experience level.
    int RequiredLevel = 0;
    // A collected pickup flies to the inventory button.
    bool TweenToInventory = true;
    // Listed in the inventory screen and deletable there; no effect on capacity.
    bool CountsTowardsMaxInventory = true;
    // Key the world must hold before the item can be deleted.
    ProgressionKey DeleteFromInventoryRequirement;
    bool IncludeInDailyQuest = true;
    // The recipe: what is consumed to make one unit.
    std::vector<ItemReward> ChildItems;
    // Seconds to make one unit.
    int TimeToProduce = 60;
    int BaseHardCurrencyValue = 0;
    // Above 0: the value is exactly this.
    int OverrideHardCurrencyValue = 0;

    // Every item type, in resource path order.
    static std::vector<const ItemType*> All();
    // The item type named "HardCurrency"; none, with an error, when there is none.
    static const ItemType* HardCurrency();

    // The override when set; else the time price of making it, its base value
    // and the value of its recipe. Computed on every call.
    int HardCurrencyValue() const;
    // The world holds the required key, has reached the required level, and
    // every recipe item is available.
    bool IsAvailable() const;
    // Asks the interaction states to show where the item is made.
    void FindItemProducer() const;
    // Logs "Name: value" for every item type, cheapest first.
    static void PrintItemValues();

    static std::string_view ToString(ItemCategory category);
    static std::optional<ItemCategory> ItemCategoryFromString(std::string_view name);

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    // The recipes walked so far, so that a recipe cycle is reported instead
    // of recursing without end.
    int HardCurrencyValue(std::vector<const ItemType*>& path) const;
    bool IsAvailable(std::vector<const ItemType*>& path) const;
};

}  // namespace canopy
