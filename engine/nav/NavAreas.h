#pragma once
// Navigation areas: an index per kind of ground, named. A query's area mask
// holds one bit per area (1 shifted by the index's low five bits), while a
// mesh polygon carries 16 flag bits, so only areas 0 to 15 can be walked;
// the others are reported where they are asked for.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class NavAreas {
public:
    static constexpr int FLAG_BITS = 16;

    // The polygon flag of the area, or none (reported) from 16 on.
    static std::optional<std::uint16_t> FlagOf(int areaIndex);
    // A query's mask of one area; an area without a flag is reported.
    static std::uint32_t MaskOf(int areaIndex);
    // The polygon flags a query mask includes; bits from 16 on match nothing.
    static std::uint16_t FlagsOfMask(std::uint32_t mask) { return static_cast<std::uint16_t>(mask & 0xFFFFu); }

    // The index of a named area, or -1 for a name we do not know.
    static int IndexOf(std::string_view name);
};

}  // namespace engine
