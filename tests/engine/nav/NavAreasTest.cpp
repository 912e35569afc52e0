/*
 * Checks how an area index becomes a 16-bit polygon flag or a 32-bit mask, and how area names map
 * to indices.
 */
#include "engine/nav/NavAreas.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"

namespace {

using engine::NavAreas;

TEST(NavAreasTest, AreasBelowSixteenHaveAFlagAndTheOthersAreReported) {
    struct Case {
        int area;
        std::optional<std::uint16_t> flag;
        std::uint32_t mask;
        bool reported;
        std::uint16_t flagsOfMask;
    };
    // Flags exist for areas 0 to 15 only, while a mask has a bit for 32. Area 16 thus has a mask
    // but no flag, 32 wraps to bit 0, and -1 has all low five bits set and becomes bit 31.
    const Case cases[] = {
        {0, 0x0001, 0x00000001u, false, 0x0001},
        {2, 0x0004, 0x00000004u, false, 0x0004},
        {15, 0x8000, 0x00008000u, false, 0x8000},
        {16, std::nullopt, 0x00010000u, true, 0},
        {31, std::nullopt, 0x80000000u, true, 0},
        {32, std::nullopt, 0x00000001u, true, 0x0001},  // the mask wraps round to area 0
        {-1, std::nullopt, 0x80000000u, true, 0},
    };
    for (const Case& c : cases) {
        engine::MemoryLogSink log;
        EXPECT_EQ(NavAreas::FlagOf(c.area), c.flag) << "area " << c.area;
        // The mask takes the index's low five bits, as the wanderers ask for it.
        EXPECT_EQ(NavAreas::MaskOf(c.area), c.mask) << "area " << c.area;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning) > 0, c.reported) << "area " << c.area;
        // Only the low sixteen bits of a mask turn into flags, so bits 16 and 31 give 0.
        EXPECT_EQ(NavAreas::FlagsOfMask(c.mask), c.flagsOfMask) << "area " << c.area;
    }
}

TEST(NavAreasTest, NamesGiveTheirIndexAndUnknownNamesNone) {
    EXPECT_EQ(NavAreas::IndexOf("Walkable"), 0);
    EXPECT_EQ(NavAreas::IndexOf("Ground"), 2);
    EXPECT_EQ(NavAreas::IndexOf("VerticalWalls"), 4);
    EXPECT_EQ(NavAreas::IndexOf("Lava"), -1);
}

}  // namespace
