/*
 * Reads an item kind from its authored data and answers two questions by walking its recipe: what
 * it is worth in hard currency, and whether the world has unlocked it. Both walks recurse through
 * ChildItems and carry the path of recipes still open, so a recipe that leads back to itself ends
 * with an error and a fallback answer. Results are not cached; a call therefore reflects the
 * current world and costs a full walk. Recipe references must be resolved before either walk is
 * used.
 */
#include "game/economy/ItemType.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/economy/MonetizationHelper.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Used in both directions, for writing a category as text and for parsing it. The names are what
// assets contain, so renaming one here makes assets with the old name fail to parse.
constexpr std::array<std::pair<ItemType::ItemCategory, std::string_view>, 3> CATEGORY_NAMES = {{
    {ItemType::ItemCategory::MealsAndDrinks, "MealsAndDrinks"},
    {ItemType::ItemCategory::Organic, "Organic"},
    {ItemType::ItemCategory::ToolsAndProducts, "ToolsAndProducts"},
}};

// Limits instead of wrapping: 3000000000 becomes 2147483647.
int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Starts at the first occurrence of the repeated item, leaving out what led to the cycle: the path
// juice, pie, dough with pie coming again gives "pie -> dough -> pie".
std::string CycleText(const std::vector<const ItemType*>& path, const ItemType* again) {
    std::string text;
    for (auto it = std::find(path.begin(), path.end(), again); it != path.end(); ++it) text += (*it)->Name() + " -> ";
    return text + again->Name();
}

}  // namespace

std::vector<const ItemType*> ItemType::All() {
    return engine::Runtime::Current().Assets().LoadAll<ItemType>(RESOURCE_FOLDER);
}

const ItemType* ItemType::HardCurrency() {
    for (const ItemType* itemType : All())
        if (itemType->Name() == HARD_CURRENCY_NAME) return itemType;
    engine::Log::Error(std::string("ItemType: no item type named '") + HARD_CURRENCY_NAME + "' under '" +
                       RESOURCE_FOLDER + "'");
    return nullptr;
}

int ItemType::HardCurrencyValue() const {
    std::vector<const ItemType*> path;
    return HardCurrencyValue(path);
}

int ItemType::HardCurrencyValue(std::vector<const ItemType*>& path) const {
    // Tested before the cycle check, so an override ends the walk: the recipe below it is not
    // visited, and a cycle running through this item is not reported.
    if (OverrideHardCurrencyValue > 0) return OverrideHardCurrencyValue;
    if (std::find(path.begin(), path.end(), this) != path.end()) {
        engine::Log::Error("ItemType: recipe cycle " + CycleText(path, this) + "; the repeated item counts 0");
        return 0;
    }
    // The path holds only the recipes still open, which is why the push is matched by the pop
    // below. An ingredient used in two separate branches is therefore counted twice and not
    // mistaken for a cycle.
    path.push_back(this);
    // With 60 seconds (price 1), a base value of 4 and 2 units of an ingredient worth 3, the
    // result is 1 + 4 + 6 = 11. The sum is 64-bit because the time price alone can reach the int
    // limit.
    std::int64_t value = static_cast<std::int64_t>(MonetizationHelper::GetHardcurrencyFromTime(
                             static_cast<float>(TimeToProduce))) +
                         BaseHardCurrencyValue;
    for (const ItemReward& child : ChildItems) {
        if (!child.itemType) continue;
        // Widened before multiplying: the product of two ints fits 64 bits but may not fit an int.
        value += static_cast<std::int64_t>(child.itemType->HardCurrencyValue(path)) * child.amount;
        // Kept within what a saturated sum can still correct.
        value = std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    path.pop_back();
    // Still needed for an item without a recipe, where the clamp in the loop never runs and time
    // price plus base value can exceed an int.
    return Saturated(value);
}

bool ItemType::IsAvailable() const {
    std::vector<const ItemType*> path;
    return IsAvailable(path);
}

bool ItemType::IsAvailable(std::vector<const ItemType*>& path) const {
    const auto& world = World::Instance();
    if (!world) {
        engine::Log::Warning("ItemType: no world to tell whether '" + Name() + "' is available");
        return false;
    }
    // A locked item answers here, before its recipe is walked, so a cycle that runs through it is
    // not reported.
    if (!world->Progression.HasKey(RequiredKey)) return false;
    if (world->ExperienceLevel < RequiredLevel) return false;
    if (std::find(path.begin(), path.end(), this) != path.end()) {
        engine::Log::Error("ItemType: recipe cycle " + CycleText(path, this) + "; taken as unavailable");
        return false;
    }
    path.push_back(this);
    bool available = true;
    // Only availability counts here, not the amounts needed or held; a pair without an item type
    // does not block. The loop breaks instead of returning so that the pop below still runs.
    for (const ItemReward& child : ChildItems)
        if (child.itemType && !child.itemType->IsAvailable(path)) {
            available = false;
            break;
        }
    path.pop_back();
    return available;
}

void ItemType::FindItemProducer() const {
    // The interaction state that points at the producer comes with the state
    // layer; until then the request is a log line.
    engine::Log::Info("FindItemProducer: " + Name());
}

void ItemType::PrintItemValues() {
    // Each value is computed once, before sorting, because a comparison that asked for it would
    // walk the recipes again. The stable sort leaves items of equal value in the order All gave
    // them.
    std::vector<std::pair<int, const ItemType*>> values;
    for (const ItemType* itemType : All()) values.emplace_back(itemType->HardCurrencyValue(), itemType);
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [value, itemType] : values) engine::Log::Info(itemType->Name() + ": " + std::to_string(value));
}

std::string_view ItemType::ToString(ItemCategory category) {
    for (const auto& [value, name] : CATEGORY_NAMES)
        if (value == category) return name;
    return "Unknown";
}

std::optional<ItemType::ItemCategory> ItemType::ItemCategoryFromString(std::string_view name) {
    for (const auto& [value, text] : CATEGORY_NAMES)
        if (text == name) return value;
    return std::nullopt;
}

void ItemType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    Title = reader.Value(data, "Title", "");
    Sprite = reader.Value(data, "Sprite", "");
    // The current value's name serves as the default, so an absent field keeps the member's
    // initial category; an unknown name is reported and keeps it too. InventoryType below follows
    // the same pattern.
    const std::string category = reader.Value(data, "Category", std::string(ToString(Category)));
    if (const auto parsed = ItemCategoryFromString(category))
        Category = *parsed;
    else
        reader.Error("Category", "unknown item category '" + category + "'");
    const std::string pool = reader.Value(data, "InventoryType", std::string(Inventory::ToString(InventoryType)));
    if (const auto parsed = Inventory::InventoryTypeFromString(pool))
        InventoryType = *parsed;
    else
        reader.Error("InventoryType", "unknown inventory type '" + pool + "'");
    RequiredKey = AssetReferences::ReadKey(reader, data, "RequiredKey");
    RequiredLevel = reader.Value(data, "RequiredLevel", 0);
    TweenToInventory = reader.Value(data, "TweenToInventory", true);
    CountsTowardsMaxInventory = reader.Value(data, "CountsTowardsMaxInventory", true);
    DeleteFromInventoryRequirement = AssetReferences::ReadKey(reader, data, "DeleteFromInventoryRequirement");
    IncludeInDailyQuest = reader.Value(data, "IncludeInDailyQuest", true);
    ItemReward::ReadList(data, "ChildItems", reader, ChildItems);
    TimeToProduce = reader.Value(data, "TimeToProduce", 60);
    BaseHardCurrencyValue = reader.Value(data, "BaseHardCurrencyValue", 0);
    OverrideHardCurrencyValue = reader.Value(data, "OverrideHardCurrencyValue", 0);
}

}  // namespace canopy
