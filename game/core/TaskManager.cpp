/*
 * Runs queued actions either over several frames, as a routine on the routine host, or in one loop
 * within the call. Both ways mark the run in the one static state, take tasks from the front and
 * tell the done listeners at the end. A task may itself add tasks, pause or clear, so the loops
 * look at the queue and the processing flag again after each task. Only a run over frames stops
 * game time, and its end, a pause or the discovery that it was lost gives the old scale back.
 */
#include "game/core/TaskManager.h"

#include <chrono>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "game/core/RoutineHost.h"

namespace canopy {

TaskManager::State TaskManager::state;

void TaskManager::AddTask(std::function<void()> task, bool instertAtFirst) {
    if (!task) return;
    if (!engine::Runtime::CurrentOrNull()) {
        task();
        return;
    }
    // Work added by a running task comes before the tasks already waiting. Two tasks added in a
    // row this way run in reverse order, the later one first.
    if (instertAtFirst || state.isProcessing)
        state.tasks.insert(state.tasks.begin(), std::move(task));
    else
        state.tasks.push_back(std::move(task));
}

void TaskManager::Process() {
    // This has to precede the check: a run that ended with its scene leaves the flag set and would
    // block new runs.
    ForgetLostRun();
    if (state.isProcessing) return;
    BeginRun();
    engine::FrameTime& time = engine::Runtime::Current().Time();
    state.timeScaleAtProcessStart = time.TimeScale();
    state.stoppedGameTime = true;
    time.SetTimeScale(0.0f);
    state.processRoutine = RoutineHost::Start(ProcessRoutine());
}

void TaskManager::ProcessInstant() {
    ForgetLostRun();
    if (state.isProcessing) return;
    BeginRun();
    while (!state.tasks.empty() && state.isProcessing) RunFrontTask();
    state.isProcessing = false;
    DispatchDoneAndForget();
}

void TaskManager::Pause() {
    if (!state.isProcessing) return;
    state.isProcessing = false;
    // A task that pauses ends the loop it runs in; only a waiting routine is stopped.
    if (!state.insideRoutine) RoutineHost::Stop(state.processRoutine);
    state.processRoutine = {};
    // A paused run must not leave game time stopped.
    RestoreTimeScale();
}

void TaskManager::Clear() {
    Pause();
    state.tasks.clear();
}

void TaskManager::DispatchDoneAndForget() {
    // The listeners are copied and removed before the call, so one that registers again while
    // being called waits for the next run.
    Signal<> held = state.onDone;
    state.onDone.RemoveAllListeners();
    held.Dispatch();
}

void TaskManager::SetRealtimeSource(std::function<double()> source) { state.realtime = std::move(source); }

engine::Routine TaskManager::ProcessRoutine() {
    double frameStart = Now();
    while (!state.tasks.empty()) {
        state.insideRoutine = true;
        RunFrontTask();
        state.insideRoutine = false;
        if (!state.isProcessing) co_return;  // paused by the task
        // The clock is read between tasks only: a frame runs at least one task, and a long task
        // overruns the limit instead of being cut.
        if (state.tasks.empty() || Now() - frameStart < MAX_PROCESS_TIME_PER_FRAME) continue;
        UpdateProgress();
        state.timeProcessing += engine::Runtime::Current().Time().UnscaledDeltaTime();
        co_await engine::NextFrame{};
        frameStart = Now();
    }
    state.progress = 1.0f;
    // Cleared before EndRun, because a done listener may start a new run, whose handle would
    // otherwise be wiped here.
    state.processRoutine = {};
    EndRun();
}

void TaskManager::RunFrontTask() {
    // The task leaves the queue before it is called, since it may insert into the queue or clear
    // it while running.
    std::function<void()> task = std::move(state.tasks.front());
    state.tasks.erase(state.tasks.begin());
    task();
    ++state.tasksProcessed;
}

void TaskManager::UpdateProgress() {
    const int sinceUpdate = state.tasksProcessed - state.previousTasksProcessed;
    const int stillToRun = sinceUpdate + static_cast<int>(state.tasks.size());
    // Moves by the finished share of what was left, so added tasks slow progress but never turn it
    // back. With 2 run and 6 waiting it is 2/8 = 0.25; if 4 are then added, 2 more run and 8 wait,
    // it is 0.25 + 0.75 * 2/10 = 0.4.
    state.progress = state.previousProgress + (1.0f - state.previousProgress) *
                                                  (static_cast<float>(sinceUpdate) / static_cast<float>(stillToRun));
    state.previousProgress = state.progress;
    state.previousTasksProcessed = state.tasksProcessed;
}

void TaskManager::BeginRun() {
    state.isProcessing = true;
    state.progress = 0.0f;
    state.previousProgress = 0.0f;
    state.timeProcessing = 0.0f;
    state.tasksProcessed = 0;
    state.previousTasksProcessed = 0;
    state.totalTaskCount = static_cast<int>(state.tasks.size());
}

void TaskManager::EndRun() {
    // Flag and time scale are settled before the listeners hear of it, so a run started by one of
    // them records the true scale.
    state.isProcessing = false;
    RestoreTimeScale();
    DispatchDoneAndForget();
}

void TaskManager::RestoreTimeScale() {
    if (!state.stoppedGameTime) return;
    state.stoppedGameTime = false;
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
        runtime->Time().SetTimeScale(state.timeScaleAtProcessStart);
}

void TaskManager::ForgetLostRun() {
    // The routine host ends with its scene, and a run over frames with it.
    const bool lost = state.isProcessing && !state.insideRoutine && !state.processRoutine.IsNull() &&
                      !state.processRoutine.IsRunning();
    // Tasks left over from a lost run stay queued for the next one, and its done listeners are not
    // called.
    if (!lost) return;
    state.isProcessing = false;
    state.processRoutine = {};
    RestoreTimeScale();
}

double TaskManager::Now() {
    if (state.realtime) return state.realtime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace canopy
