#pragma once
// Shuffling of fixed-size sequences (arrays, spans, vectors), drawing from a
// stream of its own of the current runtime.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <ranges>

namespace canopy {

class IArrayExtension {
public:
    // In place: for i from length - 1 down to 1, swaps element i with one
    // drawn from [0, i].
    template <std::ranges::random_access_range Range>
        requires std::ranges::sized_range<Range>
    static void Shuffle(Range&& array) {
        std::mt19937& generator = Generator();
        const auto first = std::ranges::begin(array);
        const auto length = static_cast<std::size_t>(std::ranges::size(array));
        for (std::size_t i = length; i-- > 1;) {
            std::uniform_int_distribution<std::size_t> draw(0, i);
            std::iter_swap(first + static_cast<std::ptrdiff_t>(draw(generator)),
                           first + static_cast<std::ptrdiff_t>(i));
        }
    }

private:
    static std::mt19937& Generator();
};

}  // namespace canopy
