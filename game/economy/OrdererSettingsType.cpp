/*
 * Turns an experience level into the value budget of an order and picks the items an order may ask
 * for. The budget comes from a per-level list where that has a positive entry, otherwise from a
 * power curve. Read supplies both, so the position of each list entry has to match its level.
 */
#include "game/economy/OrdererSettingsType.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/assets/AssetReader.h"
#include "game/core/FloatToInt.h"
#include "game/economy/ItemType.h"

namespace canopy {

int OrdererSettingsType::CalculateMaxItemValue(int level) const {
    // Level 1 reads element 0, so level 0 and below must not reach the index. With overrides {5,
    // 0} and default tuning, level 1 gives 5, level 2 falls through its 0 to the raw 4, and level
    // 3 lies past the list and gives the raw 5.
    if (level >= 1 && ItemValueOverridesPerLevel.size() >= static_cast<std::size_t>(level)) {
        const int authored = ItemValueOverridesPerLevel[static_cast<std::size_t>(level - 1)];
        if (authored > 0) return authored;
    }
    return CalculateRawMaxItemValue(level);
}

int OrdererSettingsType::CalculateRawMaxItemValue(int level) const {
    // With exponent 1.5, multiplier 2 and base 1, level 4 gives 8 x 2 + 1 = 17 here and a budget
    // of 18.
    const float grown = std::pow(static_cast<float>(level), LevelExponential) * LevelMultiplier + 1.0f;
    return FloatToInt::Round(BaseValue + grown);
}

std::vector<const ItemType*> OrdererSettingsType::OrderableItems() const {
    std::vector<const ItemType*> items;
    // Null entries are skipped. Availability is asked on each call, so callers should not keep the
    // list for long.
    for (const ItemType* item : AvailableItems)
        if (item && item->IsAvailable() && item->HardCurrencyValue() >= 1) items.push_back(item);
    return items;
}

void OrdererSettingsType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    BaseValue = reader.Value(data, "BaseValue", 1.0f);
    LevelMultiplier = reader.Value(data, "LevelMultiplier", 1.0f);
    LevelExponential = reader.Value(data, "LevelExponential", 1.0f);
    Randomness = reader.Value(data, "Randomness", 0.1f);
    ExperienceMultiplier = reader.Value(data, "ExperienceMultiplier", 5.0f);
    ItemValueOverridesPerLevel.clear();
    if (const auto overrides = data.find("ItemValueOverridesPerLevel"); overrides != data.end() && !overrides->is_null()) {
        if (!overrides->is_array()) {
            reader.Error("ItemValueOverridesPerLevel", "expected a list of whole numbers");
        } else {
            for (std::size_t i = 0; i < overrides->size(); ++i) {
                const auto& value = (*overrides)[i];
                if (value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>())) {
                    ItemValueOverridesPerLevel.push_back(value.get<int>());
                } else {
                    reader.Error("ItemValueOverridesPerLevel[" + std::to_string(i) + "]", "expected a whole number in range");
                    // The 0 holds the place of the bad entry. Skipping it would shift each later
                    // override down one level, while 0 just selects the raw budget.
                    ItemValueOverridesPerLevel.push_back(0);
                }
            }
        }
    }
    reader.ReferenceList(data, "AvailableItems", AvailableItems);
}

}  // namespace canopy
