#include "game/ui/worldicons/WorldIconScale.h"

#include <gtest/gtest.h>

namespace {

using canopy::WorldIconScale;

TEST(WorldIconScale, FollowsTheWorldAroundTheDefaultViewWithinItsLimits) {
    struct Case {
        float zoom, expected;
    };
    const Case cases[] = {
        {270.0f, 1.0f},                        // the default view: authored size
        {300.0f, 0.9f},                        // farther: smaller, with the world
        {250.0f, 1.08f},                       // nearer: larger
        {400.0f, WorldIconScale::MIN_SCALE},   // never unreadably small
        {130.0f, WorldIconScale::MAX_SCALE},   // never covering the world
        {0.0f, 1.0f},                          // no zoom yet
    };
    for (const Case& c : cases) EXPECT_NEAR(WorldIconScale::At(c.zoom, 270.0f), c.expected, 0.001f) << c.zoom;
}

}  // namespace
