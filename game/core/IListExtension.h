#pragma once
// Helpers over lists: running an action on every element, shuffling,
// picking a random element, reading with clamping or wrap-around, distinct
// adds. "Default" below is a value-initialized element: nullptr for pointers,
// zero for numbers.
//
// Random picks draw from one generator shared by these helpers: a stream of
// the current runtime, so a seeded run picks the same. Picks by weight draw
// from a stream of their own ("weighted picks").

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

    // The element offset places after current (before it when negative);
    // an absent current counts as standing at -1. Without loop a place
    // outside the list gives default; with it the place wraps around.
    // Arrays and spans work the same.
    template <std::ranges::random_access_range Range>
        requires std::ranges::sized_range<Range>
    static std::ranges::range_value_t<Range> GetNext(const Range& list,
                                                      const std::ranges::range_value_t<Range>& current, int offset,
                                                      bool loop) {
        const auto count = static_cast<std::ptrdiff_t>(std::ranges::size(list));
        const auto found = std::ranges::find(list, current);
        const std::ptrdiff_t index = found == std::ranges::end(list) ? -1 : found - std::ranges::begin(list);
        std::ptrdiff_t position = index + offset;
        if (!loop) {
            if (position < 0 || position >= count) return {};
        } else {
            if (count == 0) return {};
            position %= count;
            if (position < 0) position += count;
        }
        return std::ranges::begin(list)[position];
    }

    // Adds the element unless the list already holds it; true when added.
    template <class T>
    static bool AddDistinct(std::vector<T>& list, const std::type_identity_t<T>& element) {
        if (std::find(list.begin(), list.end(), element) != list.end()) return false;
        list.push_back(element);
        return true;
    }

    // AddDistinct of each element in order.
    template <class T, std::ranges::input_range Range>
    static void AddRangeDistinct(std::vector<T>& list, Range&& sequence) {
        for (auto&& element : sequence) AddDistinct(list, element);
    }

    // An element picked with a chance in proportion to its weight: the first
    // whose running sum of weights reaches the sum of all weights times a
    // uniform roll in [0, 1]. Default when none does (an empty sequence).
    template <std::ranges::forward_range Range, class Weight>
    static std::ranges::range_value_t<Range> RandomElementByWeight(Range&& sequence, Weight&& weight) {
        return RandomElementByWeight(sequence, weight, WeightedPicks().Value());
    }

    // The same with the roll given.
    template <std::ranges::forward_range Range, class Weight>
    static std::ranges::range_value_t<Range> RandomElementByWeight(Range&& sequence, Weight&& weight, float roll) {
        float total = 0.0f;
        for (auto&& element : sequence) total += static_cast<float>(weight(element));
        const float target = total * roll;
        float runningSum = 0.0f;
        for (auto&& element : sequence) {
            runningSum += static_cast<float>(weight(element));
            if (target <= runningSum) return element;
        }
        return {};
    }

private:
    static std::mt19937& Generator();
    static engine::Random& WeightedPicks();
};

}  // namespace canopy
