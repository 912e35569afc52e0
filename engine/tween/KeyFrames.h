#pragma once
// Where a time falls among sorted keys: the two keys around it and how far
// it is from the first to the second (0 before the first key, 1 past the
// last, so the ends stay flat). Shared by curves and gradients.

#include <cstddef>
#include <vector>

namespace engine {

struct KeySpan {
    std::size_t from = 0;
    std::size_t to = 0;
    float amount = 0.0f;
};

// keys is not empty and sorted by timeOf.
template <class Key, class TimeOf>
KeySpan FindKeySpan(const std::vector<Key>& keys, float time, TimeOf timeOf) {
    const std::size_t last = keys.size() - 1;
    if (!(time > timeOf(keys.front()))) return {0, 0, 0.0f};
    for (std::size_t i = 1; i <= last; ++i) {
        const float end = timeOf(keys[i]);
        if (time > end) continue;
        const float start = timeOf(keys[i - 1]);
        const float length = end - start;
        return {i - 1, i, length <= 0.0f ? 1.0f : (time - start) / length};
    }
    return {last, last, 0.0f};
}

}  // namespace engine
