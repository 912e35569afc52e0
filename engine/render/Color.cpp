/*
 * Turns authored colours into RGBA floats. Hex text is parsed into byte values that FromBytes
 * scales, a JSON string takes that same path, and a JSON array is read number by number. Input of
 * the wrong shape gives nullopt, not a half-filled colour.
 */
#include "engine/render/Color.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<Vector4> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    int bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, which FromBytes scales to about 0.502.
        bytes[i / 2] = high * 16 + low;
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Vector4> Color::FromJson(const nlohmann::json& value) {
    if (value.is_string()) return FromHex(value.get_ref<const std::string&>());
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) return std::nullopt;
    // Starting from ones leaves alpha at 1 for a three-number array.
    Vector4 color(1.0f);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return std::nullopt;
        color[static_cast<int>(i)] = glm::clamp(value[i].get<float>(), 0.0f, 1.0f);
    }
    return color;
}

Vector4 Color::FromBytes(int r, int g, int b, int a) {
    return Vector4(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) / 255.0f;
}

}  // namespace engine
