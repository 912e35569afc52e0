#pragma once
// Calendar date and time with 100 ns resolution, as UTC or as local wall time
// with its offset from UTC.
//
// Two values compare and subtract by their wall-clock reading, whatever their
// kind: the game keeps UTC stamps and local stamps apart and never mixes them.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    DateTime() = default;

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind, int offsetMinutes = 0);
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime Local(int year, int month, int day, int hour, int minute, int second,
                          int offsetMinutes);

    // Ticks of 100 ns since 0001-01-01 00:00:00 of this value's own clock.
    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    int OffsetMinutes() const { return offsetMinutes; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(std::int64_t delta) const;
    // (this - other) in seconds.
    double SecondsSince(const DateTime& other) const;

    // The same instant as UTC, or as local time with the given offset.
    DateTime ToUtc() const;
    DateTime ToLocal(int offsetMinutes) const;

    // ISO 8601: "2024-05-01T10:20:30.1234567Z" for UTC, "...+02:00" for local.
    // Trailing zero fraction digits are left out.
    std::string ToIso8601() const;
    static std::optional<DateTime> ParseIso8601(std::string_view text);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks <=> b.ticks;
    }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Utc;
    int offsetMinutes = 0;
};

}  // namespace engine
