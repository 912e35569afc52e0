#pragma once
// Reading UTF-8 text one character at a time, for the UI's fonts.

#include <cstdint>
#include <string_view>

namespace engine {

class Utf8 {
public:
    Utf8() = delete;
    // The character at `at`, moving `at` past it; a broken byte stands for itself.
    static std::uint32_t Next(std::string_view text, std::size_t& at);
};

}  // namespace engine
