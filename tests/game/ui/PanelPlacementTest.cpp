/*
 * Checks the bottom edge chosen for a panel, with y growing upwards, 48 between object and panel,
 * and 24 kept free at the canvas's edges.
 */
#include "game/ui/panels/PanelPlacement.h"

#include <gtest/gtest.h>

namespace {

using canopy::PanelPlacement;

TEST(PanelPlacementTest, APanelStandsBelowItsObjectWhenItFitsElseAboveAndAlwaysInside) {
    struct Case {
        const char* name;
        float pointY, height, canvas, bottom;
    };
    // At 300 with height 400, below would be 300 - 48 - 400 = -148, so the panel goes above, at
    // 348.
    const Case cases[] = {
        {"room_below", 700.0f, 400.0f, 960.0f, 700.0f - 48.0f - 400.0f},
        {"no_room_below", 300.0f, 400.0f, 960.0f, 348.0f},
        {"above_would_leave_the_top", 600.0f, 600.0f, 960.0f, 960.0f - 24.0f - 600.0f},
        {"object_off_the_bottom", -200.0f, 400.0f, 960.0f, 24.0f},
        {"object_off_the_top", 2000.0f, 400.0f, 960.0f, 960.0f - 24.0f - 400.0f},
        {"taller_than_the_canvas", 500.0f, 2000.0f, 960.0f, 24.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PanelPlacement::BottomFor(c.pointY, c.height, c.canvas), c.bottom) << c.name;
}

}  // namespace
