#pragma once
// Picks one of several weighted elements (IWeightable objects or pointers to
// them), each with the chance Weight / total. Draws from the runtime's
// "weighted picks" stream. A negative weight counts as 0.

#include <algorithm>
#include <ranges>
#include <type_traits>
#include <vector>

#include "game/core/IWeightable.h"

namespace canopy {

class WeightedRandomizer {
public:
    template <std::ranges::forward_range Range>
    static std::ranges::range_value_t<Range> Take(Range&& sequence) {
        int total = 0;
        for (auto&& element : sequence) total += WeightOf(element);
        return Take(sequence, DrawBelow(total));
    }

    // The same with the roll given, in [0, total of the weights). Ordered by
    // weight, lightest first (equal ones as given), the pick is the element
    // the roll falls in; the heaviest when it falls in none (all weights 0).
    // Default for an empty sequence.
    template <std::ranges::forward_range Range>
    static std::ranges::range_value_t<Range> Take(Range&& sequence, int roll) {
        std::vector<std::ranges::range_value_t<Range>> ordered(std::ranges::begin(sequence),
                                                               std::ranges::end(sequence));
        if (ordered.empty()) return {};
        std::ranges::stable_sort(ordered, {}, [](const auto& element) { return WeightOf(element); });
        for (const auto& element : ordered) {
            if (roll < WeightOf(element)) return element;
            roll -= WeightOf(element);
        }
        return ordered.back();
    }

private:
    template <class E> static int WeightOf(const E& element) {
        int weight = 0;
        if constexpr (std::is_pointer_v<E>)
            weight = element ? element->Weight() : 0;
        else
            weight = element.Weight();
        return std::max(weight, 0);
    }

    // Uniform in [0, total); 0 when total is 0.
    static int DrawBelow(int total);
};

}  // namespace canopy
