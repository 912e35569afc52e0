/*
 * Queues tasks on the static TaskManager and checks how they are spread over frames, ordered,
 * paused, cleared and reported as done. The fixture swaps the real-time source for a counter that
 * named tasks move on by a fixed cost, so the number of tasks that fit into a frame does not
 * depend on the machine. The queue, the done signal and the time source are static and outlive a
 * fixture, which is why they are reset before and after its tests. The last test uses no fixture
 * and covers a task added while no game is running.
 */
#include "game/core/TaskManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameTestRuntime.h"

namespace canopy {
namespace {

// Every task costs TASK_SECONDS of a fake real-time clock, so two of them
// fill a frame's budget of 1/60 s.
constexpr double TASK_SECONDS = 0.01;

class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.runtime->Scenes().CreateScene("Main");
        Forget();
        // The source captures this fixture, so TearDown has to replace it with an empty one before
        // the fixture is gone, or later calls would read a dead object.
        TaskManager::SetRealtimeSource([this] { return now; });
    }
    void TearDown() override {
        Forget();
        TaskManager::SetRealtimeSource({});
    }
    static void Forget() {
        TaskManager::Clear();
        TaskManager::OnDone().RemoveAllListeners();
    }

    // The name is captured by value because the task may run long after the caller's string has
    // gone.
    void AddNamed(const std::string& name, bool atFirst = false) {
        TaskManager::AddTask([this, name] {
            ran.push_back(name);
            now += TASK_SECONDS;
        }, atFirst);
    }

    testing_support::GameTestRuntime t;
    double now = 100.0;
    std::vector<std::string> ran;
    int done = 0;
};

TEST_F(TaskManagerTest, ProcessSpreadsTheTasksOverFramesWithGameTimeStopped) {
    t.runtime->Time().SetTimeScale(0.5f);
    for (const char* name : {"a", "b", "c", "d", "e"}) AddNamed(name);
    TaskManager::OnDone().AddListener([this] { ++done; });

    TaskManager::Process();
    struct Step {
        std::size_t ran;
        float progress;
        bool processing;
        float timeScale;
    };
    // The budget is 1/60 s, about 0.0167. After one task 0.01 is used and another may start; after
    // two 0.02 is used and the frame is over. So 2 of 5 tasks give progress 0.4, and 4 of 5 give
    // 0.8. The last row is one more frame after the end, which must change nothing.
    const Step steps[] = {
        {2, 0.4f, true, 0.0f},
        {4, 0.8f, true, 0.0f},
        {5, 1.0f, false, 0.5f},
        {5, 1.0f, false, 0.5f},
    };
    for (std::size_t frame = 0; frame < std::size(steps); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Row 0 is read straight after Process(), which runs the first slice itself without
        // waiting for a frame.
        if (frame > 0) t.Frames(1);
        EXPECT_EQ(ran.size(), steps[frame].ran);
        EXPECT_FLOAT_EQ(TaskManager::Progress(), steps[frame].progress);
        EXPECT_EQ(TaskManager::IsProcessing(), steps[frame].processing);
        EXPECT_FLOAT_EQ(t.runtime->Time().TimeScale(), steps[frame].timeScale);
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(done, 1);
    EXPECT_GT(TaskManager::TimeProcessing(), 0.0f);
}

TEST_F(TaskManagerTest, TasksGoToTheFrontWhenAskedOrWhileARunIsUnderWay) {
    AddNamed("a");
    AddNamed("b");
    AddNamed("first", true);
    // This task is the last in the queue when it adds another, and the new one still runs within
    // the same ProcessInstant() call.
    TaskManager::AddTask([this] {
        ran.push_back("c");
        AddNamed("added during the run");
    });

    TaskManager::ProcessInstant();

    EXPECT_EQ(ran, (std::vector<std::string>{"first", "a", "b", "c", "added during the run"}));
    EXPECT_FALSE(TaskManager::IsProcessing());
}

TEST_F(TaskManagerTest, OnDoneIsHeardOnceAndThenForgotten) {
    TaskManager::OnDone().AddListener([this] { ++done; });
    AddNamed("a");

    TaskManager::ProcessInstant();
    EXPECT_EQ(ran.size(), 1u) << "all in the same call";
    EXPECT_EQ(done, 1);

    AddNamed("b");
    TaskManager::ProcessInstant();
    // The listener went with the first dispatch, so neither the second run nor this explicit
    // dispatch raises the count.
    TaskManager::DispatchDoneAndForget();
    EXPECT_EQ(done, 1);
}

TEST_F(TaskManagerTest, PauseKeepsTheTasksLeftAndGivesGameTimeBack) {
    for (const char* name : {"a", "b", "c", "d"}) AddNamed(name);
    TaskManager::Process();
    ASSERT_EQ(ran.size(), 2u);

    TaskManager::Pause();
    t.Frames(3);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_FALSE(TaskManager::IsProcessing());
    EXPECT_FLOAT_EQ(t.runtime->Time().TimeScale(), 1.0f);

    TaskManager::ProcessInstant();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(TaskManagerTest, ATaskMayPauseOrClearTheRunItIsIn) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "clear" : "pause");
        ran.clear();
        AddNamed("a");
        // This task does not move the fake clock. Only 0.01 s is used when it ends, so the budget
        // would still let "b" run in the same frame, and only the pause or clear can hold it back.
        TaskManager::AddTask([clear] { clear ? TaskManager::Clear() : TaskManager::Pause(); });
        AddNamed("b");

        TaskManager::Process();
        t.Frames(2);

        EXPECT_EQ(ran, std::vector<std::string>{"a"});
        EXPECT_FALSE(TaskManager::IsProcessing());
        EXPECT_FLOAT_EQ(t.runtime->Time().TimeScale(), 1.0f);
        // After a pause "b" is still queued and runs here, giving 2 names; after a clear nothing
        // is left and the count stays 1. Either way the queue is empty for the next pass.
        TaskManager::ProcessInstant();
        EXPECT_EQ(ran.size(), clear ? 1u : 2u);
    }
}

TEST_F(TaskManagerTest, ARunEndsWithTheSceneOfItsHost) {
    for (const char* name : {"a", "b", "c", "d"}) AddNamed(name);
    TaskManager::Process();
    // Two tasks are still queued when the scene goes. They survive the unload, and the next
    // ProcessInstant() runs them in their old order.
    t.runtime->Scenes().UnloadAllNow();
    t.runtime->Scenes().CreateScene("Next");

    TaskManager::ProcessInstant();

    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FLOAT_EQ(t.runtime->Time().TimeScale(), 1.0f);
}

TEST(TaskManagerWithoutGameTest, ATaskRunsAtOnce) {
    int calls = 0;
    TaskManager::AddTask([&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace canopy
