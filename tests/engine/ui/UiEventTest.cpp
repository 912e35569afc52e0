/*
 * An event calls its listeners in the order they were added, and a ScopedConnection removes its
 * listener when it is reset, reassigned or destroyed. The tests check this across moves, during a
 * running event and after the event is gone.
 */
#include "engine/ui/UiEvent.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UiEventTest, ATokenRemovesItsListenerWhenResetOrDestroyed) {
    UiEvent<int> changed;
    std::vector<int> heard;
    // A listener from Add has no token and stays until Remove is called with its id.
    const UiEvent<int>::Id other = changed.Add([&](int v) { heard.push_back(-v); });
    {
        ScopedConnection token = changed.Connect([&](int v) { heard.push_back(v); });
        changed.Invoke(1);
        ScopedConnection moved = std::move(token);
        moved.Reset();
        changed.Invoke(2);
        moved = changed.Connect([&](int v) { heard.push_back(v); });
    }
    changed.Invoke(3);
    // The token's listener heard the 1 alone: it was reset before the 2, and its successor left
    // with the scope before the 3.
    EXPECT_EQ(heard, (std::vector<int>{-1, 1, -2, -3}));
    changed.Remove(other);
    EXPECT_EQ(changed.ListenerCount(), 0u);
    EXPECT_FALSE(changed.Connect(nullptr).Connected());
}

TEST(UiEventTest, ATokenResetWhileTheEventRunsStopsItsListenerAtOnce) {
    UiEvent<> clicked;
    int later = 0;
    // Declared before the first listener, which captures it by reference, and filled afterwards,
    // so the listener to be removed is the one that runs later.
    ScopedConnection laterToken;
    ScopedConnection first = clicked.Connect([&] { laterToken.Reset(); });
    laterToken = clicked.Connect([&] { ++later; });
    clicked.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_EQ(clicked.ListenerCount(), 1u);
}

TEST(UiEventTest, ATokenMayOutliveItsEventAndFollowsItsMoves) {
    auto clicked = std::make_unique<UiEvent<>>();
    ScopedConnection token = clicked->Connect([] {});
    UiEvent<> moved(std::move(*clicked));
    UiEvent<> copy(moved);
    clicked.reset();
    token.Reset();
    // The token follows the listener to the moved event. The copy keeps a listener of its own,
    // which this token does not reach.
    EXPECT_EQ(moved.ListenerCount(), 0u);
    EXPECT_EQ(copy.ListenerCount(), 1u);

    auto gone = std::make_unique<UiEvent<>>();
    ScopedConnection late = gone->Connect([] {});
    gone.reset();
    late.Reset();  // reaches no freed event
    EXPECT_FALSE(late.Connected());
}

}  // namespace
}  // namespace engine
