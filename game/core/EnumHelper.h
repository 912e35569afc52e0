#pragma once
// A uniformly random value of an enumeration, drawn from the runtime's "enum
// helpers" stream. C++ cannot list an enumeration's values, so each one used
// here lists them by specializing EnumValues:
//
//     template <> struct EnumValues<Weather> {
//         static constexpr std::array VALUES = {Weather::Sun, Weather::Rain};
//     };

#include <cstddef>
#include <random>
#include <type_traits>

namespace canopy {

template <class E> struct EnumValues;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires { EnumValues<E>::VALUES.size(); };

class EnumHelper {
public:
    template <ListedEnum E> static E Random() {
        constexpr auto& values = EnumValues<E>::VALUES;
        static_assert(values.size() > 0, "an enumeration with no values has none to pick");
        std::uniform_int_distribution<std::size_t> draw(0, values.size() - 1);
        return values[draw(Generator())];
    }

private:
    static std::mt19937& Generator();
};

}  // namespace canopy
