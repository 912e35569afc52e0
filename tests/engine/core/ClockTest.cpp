// The device clock, read as it is and shifted ahead.

#include <gtest/gtest.h>

#include "engine/core/Clock.h"

namespace {

TEST(ClockTest, AShiftedSystemClockRunsThatFarAhead) {
    const engine::SystemClock device;
    const engine::SystemClock later(4.0 * 3600.0);
    const double ahead = later.UtcNow().SecondsSince(device.UtcNow());
    EXPECT_NEAR(ahead, 4.0 * 3600.0, 5.0);
    EXPECT_NEAR(later.LocalNow().SecondsSince(device.LocalNow()), 4.0 * 3600.0, 5.0);
    EXPECT_EQ(later.UtcNow().Kind(), engine::DateTimeKind::Utc);
}

}  // namespace
