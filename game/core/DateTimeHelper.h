#pragma once
// Compact age texts for dated items such as newsfeed articles.

#include <string>

#include "engine/core/DateTime.h"

namespace canopy {

class DateTimeHelper {
public:
    // Compares calendar fields, not elapsed time: "1y 11m 30d " for
    // 2019-12-31 and 2020-01-01, "3d " for two days of one month, and "1d "
    // when year, month and day all match. The trailing space is kept.
    static std::string GetTimeBetween(const engine::DateTime& a, const engine::DateTime& b);

    // The whole calendar years in the span from a to b, counted from the
    // first day of year 1; negative when b comes before a.
    static int YearsBetweenDateTimes(const engine::DateTime& a, const engine::DateTime& b);
};

}  // namespace canopy
