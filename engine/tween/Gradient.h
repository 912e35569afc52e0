#pragma once
// A gradient of colour keys (time, RGBA), blended linearly between them and
// flat beyond the ends. With no keys it is unset and gives the fallback.
//
// Authored as [[t, "#RRGGBB"], ...] (any colour form content takes) or as
// one colour (a flat gradient).

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class Gradient {
public:
    struct Key {
        float time = 0.0f;
        Vector4 color{1.0f};
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys);
    static Gradient Constant(const Vector4& color) { return Gradient({{0.0f, color}}); }

    bool IsSet() const { return !keys.empty(); }
    Vector4 Evaluate(float time, const Vector4& fallback = Vector4(1.0f)) const;
    // False (and unchanged) when malformed.
    bool Read(const nlohmann::json& json);

private:
    std::vector<Key> keys;
};

}  // namespace engine
