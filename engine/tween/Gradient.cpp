/*
 * Blends the two colour keys around a time, alpha included, with keys sorted at construction as
 * the span search requires. Read collects a full list before replacing the gradient.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/Color.h"
#include "engine/tween/KeyFrames.h"

namespace engine {

Gradient::Gradient(std::vector<Key> values) : keys(std::move(values)) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Vector4 Gradient::Evaluate(float time, const Vector4& fallback) const {
    if (keys.empty()) return fallback;
    const KeySpan span = FindKeySpan(keys, time, [](const Key& key) { return key.time; });
    return glm::mix(keys[span.from].color, keys[span.to].color, span.amount);
}

bool Gradient::Read(const nlohmann::json& json) {
    // Tried before the key list, so an array that Color::FromJson accepts as a colour makes a flat
    // gradient and is not read as keys.
    if (const auto single = Color::FromJson(json)) {
        *this = Constant(*single);
        return true;
    }
    if (!json.is_array()) return false;
    std::vector<Key> read;
    for (const auto& key : json) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) return false;
        const auto color = Color::FromJson(key[1]);
        if (!color) return false;
        read.push_back({key[0].get<float>(), *color});
    }
    *this = Gradient(std::move(read));
    return true;
}

}  // namespace engine
