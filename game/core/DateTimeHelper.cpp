/*
 * Describes the distance between two dates, as a text by calendar fields or as a number of years
 * by ticks.
 */
#include "game/core/DateTimeHelper.h"

#include <cstdint>
#include <cstdlib>

namespace canopy {

std::string DateTimeHelper::GetTimeBetween(const engine::DateTime& a, const engine::DateTime& b) {
    std::string text;
    const bool yearsDiffer = a.Year() != b.Year();
    if (yearsDiffer) text += std::to_string(std::abs(a.Year() - b.Year())) + "y ";

    // Once a larger unit is written the smaller ones follow, even at zero: 2019-05-03 and
    // 2020-05-03 give "1y 0m 0d ".
    const bool monthWritten = yearsDiffer || a.Month() != b.Month();
    if (monthWritten) text += std::to_string(std::abs(a.Month() - b.Month())) + "m ";

    if (monthWritten || a.Day() != b.Day()) text += std::to_string(std::abs(a.Day() - b.Day())) + "d ";

    // Items from the same day still read as one day old.
    if (text.empty()) text = "1d ";
    return text;
}

int DateTimeHelper::YearsBetweenDateTimes(const engine::DateTime& a, const engine::DateTime& b) {
    const std::int64_t span = b.Ticks() - a.Ticks();
    const engine::DateTime sinceYearOne = engine::DateTime::FromTicks(span < 0 ? -span : span, engine::DateTimeKind::Utc);
    // An empty span falls in year 1, hence the minus one: 364 days give 0, 365 give 1.
    const int years = sinceYearOne.Year() - 1;
    return span < 0 ? -years : years;
}

}  // namespace canopy
