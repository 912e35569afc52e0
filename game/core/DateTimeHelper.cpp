#include "game/core/DateTimeHelper.h"

#include <cstdlib>

namespace canopy {

std::string DateTimeHelper::GetTimeBetween(const engine::DateTime& a, const engine::DateTime& b) {
    std::string text;
    const bool yearsDiffer = a.Year() != b.Year();
    if (yearsDiffer) text += std::to_string(std::abs(a.Year() - b.Year())) + "y ";

    const bool monthWritten = yearsDiffer || a.Month() != b.Month();
    if (monthWritten) text += std::to_string(std::abs(a.Month() - b.Month())) + "m ";

    if (monthWritten || a.Day() != b.Day()) text += std::to_string(std::abs(a.Day() - b.Day())) + "d ";

    // Items from the same day still read as one day old.
    if (text.empty()) text = "1d ";
    return text;
}

}  // namespace canopy
