/*
 * Builds countdown and counter texts from numbers and respells identifiers one character at a
 * time. The functions keep no state and do not call one another; they lean on the small helpers
 * below, which clamp floats before converting them and wrap the character functions of the C
 * library. The rewrites that can have nothing to work on return no value for an empty text, the
 * others an empty one.
 */
#include "game/core/StringHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>

namespace canopy {
namespace {

// About 63 years: far beyond any timer of the game, and small enough that
// the unit arithmetic below stays inside 32-bit integers.
constexpr float MAX_COUNTDOWN_SECONDS = 2.0e9f;

// Floors to int. NaN gives 0 and values outside int range are clamped:
// converting either to int directly would be undefined.
int FloorToInt(float value) {
    if (std::isnan(value)) return 0;
    const float floored = std::floor(value);
    // The bound is 2^31, which a float holds exactly. The largest int is not a float value and
    // would round up to it, so the test is "at or above" this bound.
    if (floored >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (floored < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(floored);
}

float ClampCountdownSeconds(float seconds) {
    // NaN counts as no time left.
    if (std::isnan(seconds)) return 0.0f;
    // fmin and fmax return the other operand when one is NaN, so without the check above a NaN
    // would come out as the longest countdown.
    return std::fmax(-MAX_COUNTDOWN_SECONDS, std::fmin(seconds, MAX_COUNTDOWN_SECONDS));
}

// 10^38 is the largest power of ten a float holds; below 10^-64 the float is 0
// anyway. Keeping the exponent inside keeps the double-to-float cast defined.
float PowerOfTen(int exponent) {
    const int clamped = std::clamp(exponent, -64, 38);
    return static_cast<float>(std::pow(10.0, clamped));
}

struct CountdownUnit {
    int value;
    char letter;
};

// The casts matter for bytes above 127: where char is signed they are negative, and the C library
// functions are undefined for such values.
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
char ToUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
char ToLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

std::string StringHelper::GetCountdownText(float seconds, int maxUnits, bool showEmptyUnits) {
    const float s = std::ceil(ClampCountdownSeconds(seconds));
    const float m = s / 60.0f;
    const int days = FloorToInt(m / 60.0f / 24.0f);
    int hours = FloorToInt(m / 60.0f);
    // Hours still counts the whole span here, so minutes must be worked out before the next line
    // takes the days off. For 90061 seconds: 1501 - 25 * 60 = 1 minute, then 25 - 24 = 1 hour.
    const int minutes = FloorToInt(m) - hours * 60;
    hours -= days * 24;
    const int secs = FloorToInt(s - static_cast<float>(minutes * 60) - static_cast<float>(hours * 3600) -
                                static_cast<float>(days * 86400));

    const std::array<CountdownUnit, 4> units = {{{days, 'd'}, {hours, 'h'}, {minutes, 'm'}, {secs, 's'}}};
    std::string text;
    int written = 0;
    for (const CountdownUnit& unit : units) {
        // The limit counts written units, not positions. With maxUnits 2, 3605 seconds give "1h
        // 5s", or "1h 0m" when empty units are shown.
        if (maxUnits > 0 && written >= maxUnits) break;
        if (unit.value == 0 && !(showEmptyUnits && written > 0)) continue;
        if (written > 0) text += ' ';
        text += std::to_string(unit.value);
        text += unit.letter;
        ++written;
    }
    return text;
}

std::string StringHelper::AbbreviateInt(int value, int preferredNumberCount) {
    // Both divisions cut off the rest: 1999999 gives "1M", and 25400 with a count of 4 gives "25K"
    // because 10^4 is reached. A negative value stays in decimal.
    if (value > 999999) return std::to_string(value / 1000000) + "M";
    if (PowerOfTen(preferredNumberCount) <= static_cast<float>(value)) return std::to_string(value / 1000) + "K";
    return std::to_string(value);
}

std::optional<std::string> StringHelper::PascalToLowerDash(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each capital of a run is split off: "HTTPCode" gives "h-t-t-p-code", which
        // LowerDashToPascal turns back into "HTTPCode".
        if (i > 0 && IsUpper(text[i])) result += '-';
        result += ToLower(text[i]);
    }
    return result;
}

std::optional<std::string> StringHelper::LowerDashToPascal(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string result;
    bool wordStart = true;
    for (const char c : text) {
        if (c == '-') {
            // The flag simply stays set over repeated dashes, so "a--b" gives "AB"; a text of
            // dashes alone gives an empty text, not none.
            wordStart = true;
            continue;
        }
        result += wordStart ? ToUpper(c) : ToLower(c);
        wordStart = false;
    }
    return result;
}

std::optional<std::string> StringHelper::CapitalizeFirstChar(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string result(text);
    result.front() = ToUpper(result.front());
    return result;
}

std::string StringHelper::AddSpaceBetweenUpperChars(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && IsUpper(text[i])) result += ' ';
        result += text[i];
    }
    return result;
}

std::string StringHelper::RemoveNumbers(std::string_view text) {
    std::string result;
    for (const char c : text)
        if (c != '-' && std::isdigit(static_cast<unsigned char>(c)) == 0) result += c;
    return result;
}

std::string StringHelper::TextToNumber(int index) {
    constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The range is tested on the signed index, since a negative one would become a huge position
    // in the cast below.
    if (index < 0 || index >= static_cast<int>(LETTERS.size())) return {};
    return std::string(1, LETTERS[static_cast<std::size_t>(index)]);
}

}  // namespace canopy
