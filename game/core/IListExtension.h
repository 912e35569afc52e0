#pragma once
// Helpers over lists: running an action on every element, shuffling,
// picking a random element, reading with clamping or wrap-around, distinct
// adds. "Default" below is a value-initialized element: nullptr for pointers,
// zero for numbers.
//
// Random picks draw from one generator shared by these helpers: a stream of
// the current runtime, so a seeded run picks the same.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <random>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace canopy {

class IListExtension {
public:
    template <std::ranges::input_range Range, class Action>
    static void Foreach(Range&& sequence, Action&& action) {
        for (auto&& element : sequence) action(element);
    }

    // In place: for i from count down to 2, swaps element i - 1 with one
    // drawn from [0, i).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937& generator = Generator();
        for (std::size_t i = list.size(); i > 1; --i) {
            std::uniform_int_distribution<std::size_t> draw(0, i - 1);
            std::iter_swap(list.begin() + static_cast<std::ptrdiff_t>(draw(generator)),
                           list.begin() + static_cast<std::ptrdiff_t>(i - 1));
        }
    }

    // Default when empty, without drawing; else a uniformly drawn element.
    template <std::ranges::forward_range Range>
    static std::ranges::range_value_t<Range> Random(Range&& sequence) {
        return Random(std::forward<Range>(sequence), Generator());
    }

    template <std::ranges::forward_range Range, std::uniform_random_bit_generator Urbg>
    static std::ranges::range_value_t<Range> Random(Range&& sequence, Urbg& generator) {
        const auto count = static_cast<std::ptrdiff_t>(std::ranges::distance(sequence));
        if (count <= 0) return {};
        std::uniform_int_distribution<std::ptrdiff_t> draw(0, count - 1);
        return *std::ranges::next(std::ranges::begin(sequence), draw(generator));
    }

    // Draws through Range(0, count), so a seeded engine::Random picks the
    // same index as a direct Range call would.
    template <std::ranges::forward_range Range>
    static std::ranges::range_value_t<Range> Random(Range&& sequence, engine::Random& random) {
        const auto count = std::ranges::distance(sequence);
        if (count <= 0) return {};
        const int top = static_cast<int>(std::min<std::ptrdiff_t>(count, std::numeric_limits<int>::max()));
        return *std::ranges::next(std::ranges::begin(sequence), random.Range(0, top));
    }

    // Default when empty. With loop the index wraps into [0, count); without
    // it the index is clamped to [0, count - 1].
    template <class T>
    static T GetAtIndex(const std::vector<T>& list, int index, bool loop) {
        if (list.empty()) return T{};
        const auto count = static_cast<std::ptrdiff_t>(list.size());
        std::ptrdiff_t position = index;
        if (loop) {
            position %= count;
            if (position < 0) position += count;
        } else {
            position = std::clamp<std::ptrdiff_t>(position, 0, count - 1);
        }
        return list[static_cast<std::size_t>(position)];
    }

    template <class T>
    static T GetLast(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

    // Adds the element unless the list already holds it; true when added.
    template <class T>
    static bool AddDistinct(std::vector<T>& list, const std::type_identity_t<T>& element) {
        if (std::find(list.begin(), list.end(), element) != list.end()) return false;
        list.push_back(element);
        return true;
    }

private:
    static std::mt19937& Generator();
};

}  // namespace canopy
