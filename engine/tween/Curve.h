#pragma once
// A curve of keys (time, value), linear between them and flat beyond the
// ends, as scene authors draw the looks that follow a clock. A curve with no
// keys is unset: Evaluate gives the fallback, so a view can leave alone what
// no one drew.
//
// Authored as [[t, v], ...] or as one number (a flat curve).

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Vector2> keys);
    static Curve Constant(float value) { return Curve({{0.0f, value}}); }

    bool IsSet() const { return !keys.empty(); }
    const std::vector<Vector2>& Keys() const { return keys; }
    float Evaluate(float time, float fallback = 0.0f) const;
    // False (and unchanged) when malformed.
    bool Read(const nlohmann::json& json);

private:
    std::vector<Vector2> keys;
};

}  // namespace engine
