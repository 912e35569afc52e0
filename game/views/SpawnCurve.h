#pragma once
// A curve of keys (time, value), linear between them and flat beyond the
// ends: the progress of a spawn tween for its normalised time. A value above
// 1 overshoots.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace canopy {

class SpawnCurve {
public:
    // Rises to 1.15 at 0.6, settles on 1 at the end.
    SpawnCurve();
    explicit SpawnCurve(std::vector<engine::Vector2> keys);

    float Evaluate(float time) const;
    // [[t, v], ...]; false (and unchanged) when malformed.
    bool Read(const nlohmann::json& json);

private:
    std::vector<engine::Vector2> keys;
};

}  // namespace canopy
