/*
 * Holds time and value keys, read from JSON or given directly, and interpolates between them. The
 * constructor that takes keys sorts them by time, which Evaluate's forward scan relies on.
 */
#include "game/views/SpawnCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace canopy {

SpawnCurve::SpawnCurve() : keys{{0.0f, 0.0f}, {0.6f, 1.15f}, {1.0f, 1.0f}} {}

SpawnCurve::SpawnCurve(std::vector<engine::Vector2> values) : keys(std::move(values)) {
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
}

float SpawnCurve::Evaluate(float time) const {
    // A curve without keys, such as one read from [], returns the time itself.
    if (keys.empty()) return time;
    if (time <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].x) continue;
        const engine::Vector2& a = keys[i - 1];
        const engine::Vector2& b = keys[i];
        const float span = b.x - a.x;
        // With the default keys, time 0.3 gives 0 + 1.15 * 0.3 / 0.6 = 0.575, and 0.8 gives 1.15 -
        // 0.15 * 0.2 / 0.4 = 1.075.
        return span <= 0.0f ? b.y : a.y + (b.y - a.y) * (time - a.x) / span;
    }
    return keys.back().y;
}

bool SpawnCurve::Read(const nlohmann::json& json) {
    if (!json.is_array()) return false;
    std::vector<engine::Vector2> read;
    for (const auto& key : json) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) return false;
        read.emplace_back(key[0].get<float>(), key[1].get<float>());
    }
    *this = SpawnCurve(std::move(read));
    return true;
}

}  // namespace canopy
