#pragma once
// Texts the game builds from numbers: countdowns and shortened counters.
// They use fixed unit letters and are not translated.

#include <string>

namespace canopy {

class StringHelper {
public:
    // "1h 2m", "45s", "1d 1h 1m 1s": days, hours, minutes and seconds, largest
    // first, at most maxUnits of them (0 or less: no limit). Seconds are raised
    // to the next whole second. A zero unit is shown only after a written unit
    // and only with showEmptyUnits. Nothing to show gives the empty text.
    static std::string GetCountdownText(float seconds, int maxUnits, bool showEmptyUnits);

    // "1M" above 999999, "25K" from 10^preferredNumberCount on, else the
    // value in decimal.
    static std::string AbbreviateInt(int value, int preferredNumberCount);
};

}  // namespace canopy
