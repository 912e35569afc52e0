#pragma once
// New arrays cut from or built on others, and flat walks over nested ones.
// Positions that fall outside the source are clamped or wrapped, never read.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <ranges>
#include <type_traits>
#include <vector>

namespace canopy {

// Arrays, vectors, spans: sized, with elements at indices.
template <class Range>
concept ArrayLike = std::ranges::random_access_range<Range> && std::ranges::sized_range<Range>;

class ArrayExtensions {
    template <class Range>
    using Value = std::ranges::range_value_t<Range>;

public:
    // value, then the source.
    template <ArrayLike Range>
    static std::vector<Value<Range>> InsertAtFront(const Range& array, const Value<Range>& value) {
        std::vector<Value<Range>> result;
        result.reserve(std::ranges::size(array) + 1);
        result.push_back(value);
        result.insert(result.end(), std::ranges::begin(array), std::ranges::end(array));
        return result;
    }

    // Elements start to end - 1; a negative end counts from the back (-1
    // leaves the last one out). Both ends are clamped to the array, and an
    // end before the start gives nothing.
    template <ArrayLike Range> static std::vector<Value<Range>> Slice(const Range& array, int start, int end) {
        const auto length = static_cast<std::ptrdiff_t>(std::ranges::size(array));
        std::ptrdiff_t last = end < 0 ? end + length : end;
        const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(start, 0, length);
        last = std::clamp<std::ptrdiff_t>(last, 0, length);
        if (last <= first) return {};
        return std::vector<Value<Range>>(std::ranges::begin(array) + first, std::ranges::begin(array) + last);
    }

    // length elements from start on, going on at the front past the end; a
    // negative start counts from the back. Nothing from an empty array.
    template <ArrayLike Range> static std::vector<Value<Range>> SliceAround(const Range& array, int start, int length) {
        const auto size = static_cast<std::ptrdiff_t>(std::ranges::size(array));
        if (size == 0 || length <= 0) return {};
        std::ptrdiff_t position = start % size;
        if (position < 0) position += size;
        std::vector<Value<Range>> result;
        result.reserve(static_cast<std::size_t>(length));
        for (std::ptrdiff_t i = 0; i < length; ++i) result.push_back(std::ranges::begin(array)[(position + i) % size]);
        return result;
    }

    // Every element of an array, or of an array of arrays row by row, each
    // converted to T; elements not convertible to T do not compile. Copied
    // out at once rather than walked lazily: the arrays are small.
    template <class T, std::ranges::input_range Range> static std::vector<T> ToEnumerable(const Range& array) {
        std::vector<T> elements;
        for (const auto& element : array) {
            using Element = std::remove_cvref_t<decltype(element)>;
            if constexpr (std::ranges::input_range<Element> && !std::convertible_to<Element, T>) {
                for (const auto& inner : element) elements.push_back(static_cast<T>(inner));
            } else {
                static_assert(std::convertible_to<Element, T>, "every element must be a T");
                elements.push_back(static_cast<T>(element));
            }
        }
        return elements;
    }
};

}  // namespace canopy
