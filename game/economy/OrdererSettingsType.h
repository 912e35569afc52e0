#pragma once
// The tuning of order generation, shared by animal orders and orderer
// buildings: the value budget per experience level and the items orders
// may ask for.

#include <vector>

#include "game/core/SerializableType.h"

namespace canopy {

class ItemType;

class OrdererSettingsType : public SerializableType {
public:
    float BaseValue = 1.0f;
    float LevelMultiplier = 1.0f;
    float LevelExponential = 1.0f;
    // Relative spread of the budget.
    float Randomness = 0.1f;
    // Element level - 1, when above 0, is the budget of that level.
    std::vector<int> ItemValueOverridesPerLevel;
    // Experience per unit of order value.
    float ExperienceMultiplier = 5.0f;
    std::vector<const ItemType*> AvailableItems;

    // The override of the level when there is one, else the raw budget.
    int CalculateMaxItemValue(int level) const;
    // BaseValue + (level ^ LevelExponential x LevelMultiplier + 1) in floats,
    // to the nearest integer with halves to even: level + 2 with the defaults.
    int CalculateRawMaxItemValue(int level) const;

    // The items of AvailableItems an order can ask for now: available, and
    // worth at least 1 (an item worth nothing could never fill a budget).
    std::vector<const ItemType*> OrderableItems() const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
