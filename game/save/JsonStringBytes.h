#pragma once
// The bytes that end the plain run of a JSON string, shared by the reader
// (where a run stops) and the writer (what must be escaped): the quote, the
// backslash and the control characters.

#include <array>
#include <cstddef>
#include <cstdint>

namespace canopy::json_bytes {

inline constexpr auto SPECIAL = [] {
    std::array<bool, 256> special{};
    for (int c = 0; c < 0x20; ++c) special[static_cast<std::size_t>(c)] = true;
    special['"'] = true;
    special['\\'] = true;
    return special;
}();

inline bool IsSpecial(unsigned char c) { return SPECIAL[c]; }

// Whether some byte of the eight in the word may be special. It may also
// answer yes for a byte just above one that is; the caller then looks at the
// bytes one by one.
inline bool MayHoldSpecial(std::uint64_t word) {
    constexpr std::uint64_t ONES = 0x0101010101010101ULL;
    constexpr std::uint64_t HIGHS = 0x8080808080808080ULL;
    const std::uint64_t quotes = word ^ (ONES * '"');
    const std::uint64_t backslashes = word ^ (ONES * '\\');
    const std::uint64_t zeroQuote = (quotes - ONES) & ~quotes;
    const std::uint64_t zeroBackslash = (backslashes - ONES) & ~backslashes;
    const std::uint64_t below = (word - ONES * 0x20) & ~word;
    return ((zeroQuote | zeroBackslash | below) & HIGHS) != 0;
}

}  // namespace canopy::json_bytes
