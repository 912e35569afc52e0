#pragma once
// How an enumeration is saved: by the name of its value (a value without a
// name by its number), read back by name with the case ignored or by number.
// Each saved enumeration specializes SaveEnum with its class name in the
// save's scheme and the names of its values.

#include <optional>
#include <string_view>

namespace canopy {

template <class E> struct SaveEnum;
// Specializations give:
//   static constexpr const char* TYPE_NAME = "Canopy.Inventory+InventoryType, Canopy";
//   static std::string_view Name(E value);        // "" for a value without a name
//   static std::optional<E> FromName(std::string_view name);  // case ignored

// Compares ASCII letters without their case, for names read from a save.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace canopy
