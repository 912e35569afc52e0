#pragma once
// Colours as content writes them: "#RRGGBB", "#RRGGBBAA", or an array of
// three or four numbers from 0 to 1. Colours are RGBA floats from 0 to 1.

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

struct Color {
    // Nothing when the text is not a colour.
    static std::optional<Vector4> FromHex(std::string_view text);
    static std::optional<Vector4> FromJson(const nlohmann::json& value);
    static Vector4 FromBytes(int r, int g, int b, int a = 255);

    static constexpr Vector4 White() { return Vector4(1.0f); }
};

}  // namespace engine
