#pragma once
// Reading UTF-8 text one character at a time, for the UI's fonts, and
// cutting it by characters, never inside one (text entry, capped texts).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
public:
    Utf8() = delete;
    // The character at `at`, moving `at` past it; a broken byte stands for itself.
    static std::uint32_t Next(std::string_view text, std::size_t& at);
    static bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
    // The first characters of the text, at most limit of them.
    static std::string FirstCodePoints(const std::string& text, std::size_t limit);
};

}  // namespace engine
