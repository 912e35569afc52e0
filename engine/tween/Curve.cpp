/*
 * Holds the keys sorted by time from construction on, since the span search in Evaluate needs that
 * order. Read builds a whole new curve before assigning it.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/tween/KeyFrames.h"

namespace engine {

Curve::Curve(std::vector<Vector2> values) : keys(std::move(values)) {
    // Stable, so two keys at one time keep their given order and make a step: the first value up
    // to that time, the second just after.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
}

float Curve::Evaluate(float time, float fallback) const {
    if (keys.empty()) return fallback;
    const KeySpan span = FindKeySpan(keys, time, [](const Vector2& key) { return key.x; });
    return keys[span.from].y + (keys[span.to].y - keys[span.from].y) * span.amount;
}

bool Curve::Read(const nlohmann::json& json) {
    if (json.is_number()) {
        *this = Constant(json.get<float>());
        return true;
    }
    if (!json.is_array()) return false;
    std::vector<Vector2> read;
    for (const auto& key : json) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) return false;
        read.emplace_back(key[0].get<float>(), key[1].get<float>());
    }
    *this = Curve(std::move(read));
    return true;
}

}  // namespace engine
