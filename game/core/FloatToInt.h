#pragma once
// Float to 32-bit int conversions that cannot go wrong: a NaN gives 0 and
// values beyond the int range are clamped. Converting either directly is
// undefined behaviour, and tuning values, prices and timers come from
// authored data and saves.

#include <cmath>
#include <limits>

namespace canopy {

class FloatToInt {
public:
    FloatToInt() = delete;

    // Towards zero.
    static int Truncate(float value) { return Clamp(std::trunc(value)); }
    // To the nearest integer, halves to even.
    static int Round(float value) { return Clamp(std::nearbyint(value)); }
    // Up to the next integer; an exact integer stays.
    static int Ceil(float value) { return Clamp(std::ceil(value)); }

private:
    // value is already whole (or NaN, or infinite).
    static int Clamp(float value) {
        if (std::isnan(value)) return 0;
        // 2^31 is exact as a float; every whole float below it fits.
        if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (value < -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    }
};

}  // namespace canopy
