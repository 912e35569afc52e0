/*
 * Decides whether a dialog line is a pause and for how long. Of separates spoken lines from
 * pauses, and SecondsOf turns a text into a bounded number of seconds through ParseNumber.
 */
#include "game/dialogs/DialogPause.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "game/dialogs/IDialogEntry.h"

namespace canopy {

namespace {

constexpr std::string_view BLANKS = " \t\r\n\v\f";

// A number too large or too small for a float: its infinity or zero.
float OutOfRange(std::string_view text) {
    // from_chars leaves the value untouched when out of range, so the text decides: "1e-99" gives
    // 0, "1e99" infinity and "-1e99" minus infinity. The text must not be empty.
    const std::size_t exponent = text.find_first_of("eE");
    if (exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-') return 0.0f;
    return text.front() == '-' ? -INFINITY : INFINITY;
}

std::optional<float> ParseNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
    // from_chars takes a minus but no plus.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so "2 s" is rejected.
    if (end != text.data() + text.size()) return std::nullopt;
    if (error == std::errc::result_out_of_range) return OutOfRange(text);
    if (error != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

bool DialogPause::IsBlank(const std::string& text) { return text.find_first_not_of(BLANKS) == std::string::npos; }

float DialogPause::SecondsOf(const std::string& text) {
    const std::optional<float> value = ParseNumber(text);
    // NaN is caught before the clamp, which would let it through. "inf" and "90" both end at 60,
    // and "-5" at 0.
    if (!value || std::isnan(*value)) return DEFAULT_SECONDS;
    return std::clamp(*value, 0.0f, MAX_SECONDS);
}

std::optional<float> DialogPause::Of(const IDialogEntry& entry) {
    const std::string text = entry.Text();
    if (entry.Character()) {
        if (IsBlank(text)) return DEFAULT_SECONDS;
        return std::nullopt;
    }
    return SecondsOf(text);
}

}  // namespace canopy
