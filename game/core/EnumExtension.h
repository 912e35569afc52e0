#pragma once
// Checks of generic code that needs an enumeration, or a set of flags. An
// enumeration is a set of flags when it specializes IsFlagsEnum:
//
//     template <> struct IsFlagsEnum<IconMask> : std::true_type {};
//
// The concepts check at compile time; CheckIsEnum says why a type fails.

#include <optional>
#include <string>
#include <type_traits>

#include "game/core/TypeName.h"

namespace canopy {

template <class E> struct IsFlagsEnum : std::false_type {};

template <class T>
concept Enumeration = std::is_enum_v<T>;

template <class T>
concept FlagsEnumeration = Enumeration<T> && IsFlagsEnum<T>::value;

class EnumExtension {
public:
    // None when T passes, else "Type 'T' is not an enum" or, with withFlags,
    // "Type 'T' doesn't have the 'Flags' attribute".
    template <class T> static std::optional<std::string> CheckIsEnum(bool withFlags) {
        if constexpr (!Enumeration<T>) {
            return "Type '" + TypeNameOf<T>() + "' is not an enum";
        } else {
            if (withFlags && !FlagsEnumeration<T>) return "Type '" + TypeNameOf<T>() + "' doesn't have the 'Flags' attribute";
            return std::nullopt;
        }
    }
};

}  // namespace canopy
