/*
 * Checks delayed actions that run on a shared host object, and the input lock a delay can hold
 * meanwhile. Delay takes the duration, the action, whether to use real time and whether to block
 * input, and returns a handle for Stop. AnimatedWidget::IsAnimating shows whether the lock is
 * held.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/core/RoutineHost.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "support/GameTestRuntime.h"

namespace {

using canopy::AnimatedWidget;
using canopy::RoutineHost;
using testing_support::GameTestRuntime;

class RoutineHostTest : public ::testing::Test {
protected:
    void SetUp() override { t.runtime->Scenes().CreateScene("Main"); }
    GameTestRuntime t;
};

TEST_F(RoutineHostTest, NoDurationRunsAtOnceWithoutLock) {
    // NaN is listed because it compares false with everything, so a plain `duration <= 0` test
    // would let it through. Blocking is requested here, yet no lock may remain.
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        int calls = 0;
        const auto handle = RoutineHost::Delay(duration, [&] { ++calls; }, false, true);
        EXPECT_EQ(calls, 1) << duration;
        EXPECT_TRUE(handle.IsNull());
        EXPECT_FALSE(AnimatedWidget::IsAnimating());
    }
}

TEST_F(RoutineHostTest, DelaysFollowGameOrRealTime) {
    // At scale 0 game time stands still. Half a second is 30 frames, so the checks sit at 29 and
    // 31.
    t.runtime->Time().SetTimeScale(0.0f);
    bool scaled = false, unscaled = false;
    RoutineHost::Delay(0.5f, [&] { scaled = true; }, false, false);
    RoutineHost::Delay(0.5f, [&] { unscaled = true; }, true, false);
    t.Frames(29);
    EXPECT_FALSE(unscaled);
    t.Frames(2);
    EXPECT_TRUE(unscaled);
    EXPECT_FALSE(scaled) << "game time is stopped";
    t.runtime->Time().SetTimeScale(1.0f);
    t.Frames(31);
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineHostTest, BlockingDelayHoldsTheInputLockForItsDuration) {
    bool fired = false;
    // The lock is released first, so an action that tests or takes it does not meet its own
    // delay's lock.
    RoutineHost::Delay(0.5f, [&] {
        EXPECT_FALSE(AnimatedWidget::IsAnimating()) << "released before the action runs";
        fired = true;
    }, true, true);
    EXPECT_TRUE(AnimatedWidget::IsAnimating());
    t.Frames(29);
    EXPECT_TRUE(AnimatedWidget::IsAnimating());
    t.Frames(2);
    EXPECT_TRUE(fired);
    EXPECT_FALSE(AnimatedWidget::IsAnimating());
}

TEST_F(RoutineHostTest, DelayFrameRunsInTheNextFrame) {
    int calls = 0;
    RoutineHost::DelayFrame([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    t.Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineHostTest, DestroyedHostReleasesItsLocksAndIsRecreated) {
    bool fired = false;
    RoutineHost::Delay(5.0f, [&] { fired = true; }, true, true);
    RoutineHost* first = RoutineHost::GetInstance();
    ASSERT_TRUE(AnimatedWidget::IsAnimating());
    // The destroyed host cannot finish its five-second delay, so it must give back the lock as it
    // goes. The 400 frames run well past the 300 the delay needed.
    engine::SceneObject::Destroy(&first->GetSceneObject());
    t.Frames(1);
    EXPECT_FALSE(AnimatedWidget::IsAnimating()) << "a lock left behind would leave every button dead";
    t.Frames(400);
    EXPECT_FALSE(fired) << "its routines end with the host";
    EXPECT_NE(RoutineHost::GetInstance(), nullptr);
}

TEST_F(RoutineHostTest, StopEndsARoutine) {
    bool fired = false;
    const auto handle = RoutineHost::Delay(0.2f, [&] { fired = true; });
    RoutineHost::Stop(handle);
    // An empty handle, such as an immediate Delay returns, is accepted and does nothing.
    RoutineHost::Stop({});
    t.Frames(30);
    EXPECT_FALSE(fired);
}

}  // namespace
