#pragma once
// A queue of actions spread over frames: Process runs them from the front,
// as many per frame as fit into MAX_PROCESS_TIME_PER_FRAME of real time, with
// game time stopped meanwhile, and reports Progress from 0 to 1. ProcessInstant
// runs the whole queue at once. OnDone hears the end of a run, once.

#include <functional>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/core/Signal.h"

namespace canopy {

class TaskManager {
public:
    static constexpr float MAX_PROCESS_TIME_PER_FRAME = 1.0f / 60.0f;

    // Without a running game the task runs at once. Otherwise it goes to the
    // front when instertAtFirst is set or a run is under way, else to the back.
    static void AddTask(std::function<void()> task, bool instertAtFirst = false);

    // Starts a run over frames, unless one is under way.
    static void Process();
    // Runs every task now, unless a run is under way.
    static void ProcessInstant();
    // Stops the run; the tasks left stay queued.
    static void Pause();
    // Pause, and forget the tasks left.
    static void Clear();
    // Forgets OnDone's listeners, then calls them.
    static void DispatchDoneAndForget();

    static Signal<>& OnDone() { return state.onDone; }
    static float Progress() { return state.progress; }
    static float TimeProcessing() { return state.timeProcessing; }
    static bool IsProcessing() { return state.isProcessing; }

    // The real-time clock in seconds the run measures its frames by; the
    // system's steady clock unless a test sets one (empty: back to it).
    static void SetRealtimeSource(std::function<double()> source);

private:
    struct State {
        std::vector<std::function<void()>> tasks;
        Signal<> onDone;
        float progress = 0.0f;
        float timeProcessing = 0.0f;
        bool isProcessing = false;
        // Set while a task runs inside the routine, which then must not be
        // stopped from outside its own loop.
        bool insideRoutine = false;
        // Whether this run set the time scale to 0 and owes it back.
        bool stoppedGameTime = false;
        engine::RoutineHandle processRoutine;
        int totalTaskCount = 0;
        int tasksProcessed = 0;
        int previousTasksProcessed = 0;
        float previousProgress = 0.0f;
        float timeScaleAtProcessStart = 1.0f;
        std::function<double()> realtime;
    };

    static engine::Routine ProcessRoutine();
    static void RunFrontTask();
    static void UpdateProgress();
    static void BeginRun();
    static void EndRun();
    static void RestoreTimeScale();
    static void ForgetLostRun();
    static double Now();

    static State state;
};

}  // namespace canopy
