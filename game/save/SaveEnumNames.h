/*
 * Maps the inventory types and item sources to the names a save writes for them, and back. Reading
 * a name runs the same Name function over the values from 0 up, so both directions follow one list
 * of names.
 */
#pragma once
// The enumerations the save holds, with their names in "$type" and the
// names of their values.

#include <optional>
#include <string_view>

#include "game/economy/Inventory.h"
#include "game/save/SaveEnum.h"
#include "game/services/ItemSource.h"

namespace canopy {

namespace save_detail {

// Values 0 to count - 1, each named by toName.
template <class E, class ToName>
std::optional<E> FindByName(std::string_view name, int count, ToName toName) {
    for (int i = 0; i < count; ++i) {
        const E value = static_cast<E>(i);
        if (EqualsIgnoringCase(toName(value), name)) return value;
    }
    return std::nullopt;
}

}  // namespace save_detail

template <> struct SaveEnum<Inventory::InventoryType> {
    static constexpr const char* TYPE_NAME = "Canopy.Inventory+InventoryType, Canopy";
    static std::string_view Name(Inventory::InventoryType value) {
        const std::string_view name = Inventory::ToString(value);
        return name == "Unknown" ? std::string_view() : name;
    }
    static std::optional<Inventory::InventoryType> FromName(std::string_view name) {
        // The 3 limits the search to the values 0 to 2: a value numbered 3 or more is not found by
        // its name, even when ToString names it.
        return save_detail::FindByName<Inventory::InventoryType>(name, 3, Name);
    }
};

template <> struct SaveEnum<ItemSource> {
    static constexpr const char* TYPE_NAME = "Canopy.ItemSource, Canopy";
    static std::string_view Name(ItemSource value) {
        const int number = static_cast<int>(value);
        // Checked before ToString, so -1 or ITEM_SOURCE_COUNT gives an empty name.
        return number >= 0 && number < ITEM_SOURCE_COUNT ? ToString(value) : std::string_view();
    }
    static std::optional<ItemSource> FromName(std::string_view name) {
        return save_detail::FindByName<ItemSource>(name, ITEM_SOURCE_COUNT, Name);
    }
};

}  // namespace canopy
