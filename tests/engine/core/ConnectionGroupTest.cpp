/*
 * Checks that a group owns the subscriptions added to it and ends them on reset, destruction or
 * overwriting. The events' listener counts show whether a subscription is really gone, not just
 * dropped from the group. Connections move into the group, so each has one owner.
 */
#include "engine/core/ConnectionGroup.h"

#include <utility>

#include <gtest/gtest.h>

#include "engine/ui/UiEvent.h"

namespace engine {
namespace {

TEST(ConnectionGroupTest, ResetEndsEverySubscriptionAndDropsEmptyTokens) {
    UiEvent<> clicked;
    UiEvent<int> changed;
    ConnectionGroup group;
    group += clicked.Connect([] {});
    group += changed.Connect([](int) {});
    group += changed.Connect([](int) {});
    group += ScopedConnection();
    EXPECT_EQ(group.Size(), 3u);
    group.Reset();
    EXPECT_TRUE(group.Empty());
    EXPECT_EQ(clicked.ListenerCount(), 0u);
    EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST(ConnectionGroupTest, DestroyingOrOverwritingTheGroupEndsItsSubscriptions) {
    UiEvent<> clicked;
    {
        ConnectionGroup group;
        group += clicked.Connect([] {});
        ConnectionGroup moved(std::move(group));
        ConnectionGroup overwritten;
        overwritten += clicked.Connect([] {});
        // Two listeners exist before this line. The assignment ends the target's own and takes
        // over the one that began in `group`, leaving one.
        overwritten = std::move(moved);
        EXPECT_EQ(clicked.ListenerCount(), 1u);
    }
    EXPECT_EQ(clicked.ListenerCount(), 0u);
}

TEST(ConnectionGroupTest, AResetMayConnectAgain) {
    UiEvent<> clicked;
    ConnectionGroup group;
    // The callable runs when the connection ends, so `Reset` meets a `+=` on the very group it is
    // emptying.
    ScopedConnection reconnect([&] { group += clicked.Connect([] {}); });
    group += std::move(reconnect);
    group.Reset();
    // What the ending connected stays in the group, heard until the next reset.
    EXPECT_EQ(group.Size(), 1u);
    EXPECT_EQ(clicked.ListenerCount(), 1u);
}

}  // namespace
}  // namespace engine
