/*
 * Turns area indices into the single bits that polygons and query masks are compared by, and area
 * names into indices.
 */
#include "engine/nav/NavAreas.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The world's kinds of ground, by index.
constexpr std::array<std::string_view, 5> AREA_NAMES = {"Walkable", "Not Walkable", "Ground", "Water", "VerticalWalls"};

void ReportUnflagged(int areaIndex) {
    Log::Warning("Navigation: area " + std::to_string(areaIndex) + " is beyond the mesh's " +
                 std::to_string(NavAreas::FLAG_BITS) + " area flags and cannot be walked");
}

}  // namespace

// Example: area 3 gives 1 << 3 = 8, while 16 or a negative index is logged and gives none.
std::optional<std::uint16_t> NavAreas::FlagOf(int areaIndex) {
    if (areaIndex < 0 || areaIndex >= FLAG_BITS) {
        ReportUnflagged(areaIndex);
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(1u << areaIndex);
}

// Reports but still answers: area 20 gives bit 20, which FlagsOfMask cuts off, so that mask
// matches no polygon.
std::uint32_t NavAreas::MaskOf(int areaIndex) {
    const int bit = areaIndex & 31;
    if (bit >= FLAG_BITS) ReportUnflagged(areaIndex);
    return 1u << bit;
}

int NavAreas::IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < AREA_NAMES.size(); ++i)
        if (AREA_NAMES[i] == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
