/*
 * Converts between a single tick count and calendar fields, offsets and ISO 8601 text. Compose
 * turns fields into ticks, and the getters split ticks back through CivilFromTicks and TimeOfDay.
 * The ticks hold the wall-clock reading, so changing zone moves the ticks as well as the offset.
 * Parsing and printing use the same helpers.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t EPOCH_DAYS = 719162;
constexpr std::int64_t TICKS_PER_DAY = 86400LL * DateTime::TICKS_PER_SECOND;

// sys_days counts from 1970, so the shift makes 0001-01-01 day 0; 1970-01-02 gives 1 + 719162 =
// 719163.
std::int64_t DaysFromCivil(int y, int m, int d) {
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    return sys_days{ymd}.time_since_epoch().count() + EPOCH_DAYS;
}

// The division drops the time of day. It truncates toward zero, so the split into day and time
// relies on ticks of zero or more.
year_month_day CivilFromTicks(std::int64_t ticks) {
    const std::int64_t days = ticks / TICKS_PER_DAY - EPOCH_DAYS;
    return year_month_day{sys_days{std::chrono::days{days}}};
}

std::int64_t TimeOfDay(std::int64_t ticks) { return ticks % TICKS_PER_DAY; }

// 10:20:30 adds 36000 + 1200 + 30 = 37230 seconds to the day's start. A second of 60 simply runs
// into the next minute.
std::int64_t Compose(int y, int mo, int d, int h, int mi, int s) {
    return DaysFromCivil(y, mo, d) * TICKS_PER_DAY +
           (static_cast<std::int64_t>(h) * 3600 + mi * 60 + s) * DateTime::TICKS_PER_SECOND;
}

}  // namespace

// A UTC value has offset 0 whatever the caller passes.
DateTime DateTime::FromTicks(std::int64_t value, DateTimeKind k, int offset) {
    DateTime result;
    result.ticks = value;
    result.kind = k;
    result.offsetMinutes = k == DateTimeKind::Utc ? 0 : offset;
    return result;
}

DateTime DateTime::Utc(int y, int mo, int d, int h, int mi, int s) {
    return FromTicks(Compose(y, mo, d, h, mi, s), DateTimeKind::Utc);
}

DateTime DateTime::Local(int y, int mo, int d, int h, int mi, int s, int offset) {
    return FromTicks(Compose(y, mo, d, h, mi, s), DateTimeKind::Local, offset);
}

int DateTime::Year() const { return static_cast<int>(CivilFromTicks(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilFromTicks(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(TimeOfDay(ticks) / (3600 * TICKS_PER_SECOND)); }
// At 10:20:30 the day is 620 whole minutes old, and 620 % 60 = 20.
int DateTime::Minute() const { return static_cast<int>(TimeOfDay(ticks) / (60 * TICKS_PER_SECOND) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDay(ticks) / TICKS_PER_SECOND % 60); }

// Rounded to the nearest tick, so a product that lands just under a whole tick does not lose one
// in the cast.
DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
    return AddTicks(static_cast<std::int64_t>(delta));
}

// Works on a copy, which keeps the kind and offset.
DateTime DateTime::AddTicks(std::int64_t delta) const {
    DateTime result = *this;
    result.ticks += delta;
    return result;
}

// Subtracted as integers first: present-day tick counts are too large for a double to hold
// exactly.
double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(ticks - other.ticks) / static_cast<double>(TICKS_PER_SECOND);
}

// Local ticks are UTC plus the offset, so the offset comes off: 12:00 at +120 becomes 10:00.
DateTime DateTime::ToUtc() const {
    if (kind == DateTimeKind::Utc) return *this;
    return FromTicks(ticks - static_cast<std::int64_t>(offsetMinutes) * 60 * TICKS_PER_SECOND,
                     DateTimeKind::Utc);
}

// Goes through UTC so that a value already local is not shifted twice: 12:00 at +120, asked for
// -60, becomes 10:00 UTC and then 09:00.
DateTime DateTime::ToLocal(int offset) const {
    const DateTime utc = ToUtc();
    return FromTicks(utc.ticks + static_cast<std::int64_t>(offset) * 60 * TICKS_PER_SECOND,
                     DateTimeKind::Local, offset);
}

std::string DateTime::ToIso8601() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(),
                  Hour(), Minute(), Second());
    std::string text = buffer;
    const std::int64_t fraction = ticks % TICKS_PER_SECOND;
    // Half a second is 5000000 ticks, printed as ".5000000" and trimmed to ".5". The nonzero check
    // also ensures that trimming stops at a digit.
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        std::string digits = buffer;
        while (digits.back() == '0') digits.pop_back();
        text += digits;
    }
    if (kind == DateTimeKind::Utc) return text + "Z";
    // The sign is printed apart, since dividing a negative offset would put a minus in both parts:
    // -90 gives "-01:30".
    const int absOffset = std::abs(offsetMinutes);
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+',
                  absOffset / 60, absOffset % 60);
    return text + buffer;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, consumed = 0;
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string owned(text);
    // %n stores where the seconds ended and is not counted among the 6 fields.
    if (std::sscanf(owned.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &consumed) != 6)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60) return std::nullopt;
    // Catches days that the range check lets through, such as February 30.
    if (!year_month_day{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}}.ok())
        return std::nullopt;
    std::size_t pos = static_cast<std::size_t>(consumed);
    std::int64_t fraction = 0;
    if (pos < owned.size() && owned[pos] == '.') {
        ++pos;
        int digits = 0;
        // Digits past the seventh are finer than a tick: they are read over and dropped. Shorter
        // fractions are padded below, so ".25" becomes 25, then 2500000 ticks.
        while (pos < owned.size() && owned[pos] >= '0' && owned[pos] <= '9') {
            if (digits < 7) {
                fraction = fraction * 10 + (owned[pos] - '0');
                ++digits;
            }
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 7; ++digits) fraction *= 10;
    }
    const std::int64_t wall = Compose(y, mo, d, h, mi, s) + fraction;
    if (pos < owned.size() && owned[pos] == 'Z' && pos + 1 == owned.size())
        return FromTicks(wall, DateTimeKind::Utc);
    if (pos < owned.size() && (owned[pos] == '+' || owned[pos] == '-')) {
        int oh = 0, om = 0;
        // The sign and "hh:mm" take 6 characters, and nothing may follow them.
        if (std::sscanf(owned.c_str() + pos + 1, "%2d:%2d", &oh, &om) != 2 || pos + 6 != owned.size())
            return std::nullopt;
        // "-01:30" gives (60 + 30) * -1 = -90. Even "+00:00" yields a Local value, with offset 0.
        const int offset = (oh * 60 + om) * (owned[pos] == '-' ? -1 : 1);
        return FromTicks(wall, DateTimeKind::Local, offset);
    }
    // No zone at all: taken as UTC.
    if (pos == owned.size()) return FromTicks(wall, DateTimeKind::Utc);
    return std::nullopt;
}

}  // namespace engine
