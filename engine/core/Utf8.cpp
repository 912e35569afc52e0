/*
 * Decodes UTF-8 and cuts it at character starts, without validating continuation bytes.
 */
#include "engine/core/Utf8.h"

namespace engine {

// The caller must keep `at` below the text's size. A sequence cut off by the end yields its lead
// byte alone.
std::uint32_t Utf8::Next(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || at + static_cast<std::size_t>(extra) > text.size()) return lead;
    // The mask keeps the lead's payload: C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    std::uint32_t codepoint = lead & (0x3Fu >> extra);
    for (int i = 0; i < extra; ++i) codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[at++]) & 0x3Fu);
    return codepoint;
}

std::string Utf8::FirstCodePoints(const std::string& text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i])) continue;
        if (count++ == limit) return text.substr(0, i);
    }
    return text;
}

}  // namespace engine
