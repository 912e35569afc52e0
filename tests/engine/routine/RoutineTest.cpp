/*
 * Runs small coroutines on a runtime's scheduler and checks in which frame each one resumes or
 * ends. Start() runs a routine up to its first co_await, and Frames() then steps the runtime,
 * resuming routines whose wait is over. The coroutines report through references to the tests'
 * locals, so the counts show how many steps ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TestRuntime;

engine::Routine Steps(std::vector<int>& out) {
    out.push_back(1);
    co_await engine::NextFrame{};
    out.push_back(2);
    co_await engine::WaitForSeconds{0.5f};
    out.push_back(3);
}

engine::Routine RealWait(bool& done) {
    co_await engine::WaitForSecondsRealtime{0.5f};
    done = true;
}

engine::Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await engine::NextFrame{};
    }
}

engine::Routine Throwing() {
    co_await engine::NextFrame{};
    // The throw sits behind a wait, so it happens while a frame resumes the routine and not inside
    // Start().
    throw std::runtime_error("boom");
}

TEST(RoutineTest, FirstStepRunsAtOnceAndWaitsFollowGameTime) {
    TestRuntime t;
    std::vector<int> out;
    auto handle = t.runtime->Routines().Start(Steps(out));
    EXPECT_EQ(out, std::vector<int>{1});
    t.Frames(1);
    EXPECT_EQ(out, (std::vector<int>{1, 2}));
    t.Frames(25);  // 0.42 s
    EXPECT_EQ(out.size(), 2u);
    // Now 35 frames have passed since the wait began, about 0.58 s, which is over the half second.
    t.Frames(10);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(RoutineTest, RealTimeWaitsIgnoreTheTimeScale) {
    TestRuntime t;
    t.runtime->Time().SetTimeScale(0.0f);
    std::vector<int> out;
    bool realDone = false;
    t.runtime->Routines().Start(Steps(out));
    t.runtime->Routines().Start(RealWait(realDone));
    // 40 frames are about 0.67 s of real time. Waiting for the next frame still works at time
    // scale 0, so the stepped routine gets to 2 and then hangs on its game-time wait.
    t.Frames(40);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(out, (std::vector<int>{1, 2})) << "game time stands still";
}

TEST(RoutineTest, StopAndOwnerDestructionEndRoutines) {
    TestRuntime t;
    t.runtime->Scenes().CreateScene("Main");
    int stopped = 0, owned = 0;
    auto handle = t.runtime->Routines().Start(Forever(stopped));
    engine::SceneObject* owner = engine::SceneObject::Create("Owner");
    t.runtime->Routines().Start(Forever(owned), owner->Life());
    t.Frames(2);
    t.runtime->Routines().Stop(handle);
    engine::SceneObject::Destroy(owner);
    t.Frames(3);
    // One tick from Start() and one from each of the two frames before Stop().
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(owned, 4) << "runs in the frame of its owner's destruction, not after";
    EXPECT_EQ(t.runtime->Routines().RunningCount(), 0u);
}

TEST(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    TestRuntime t;
    engine::MemoryLogSink sink;
    int ticks = 0;
    t.runtime->Routines().Start(Throwing());
    t.runtime->Routines().Start(Forever(ticks));
    t.Frames(3);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "boom"));
    // One tick at the start and three frames, though the routine started before it threw.
    EXPECT_EQ(ticks, 4);
}

}  // namespace
