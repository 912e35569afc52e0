/*
 * Runs transitions as closures that leave the current state and enter the next, at once or from a
 * deferred list. The list does not drain by itself: each ContinueQueue call runs one entry.
 */
#include "game/states/AbstractFSM.h"

#include "engine/core/Log.h"

namespace canopy {

void AbstractFSM::Enqueue(TransitionAction action, QueueMode mode) {
    switch (mode) {
    case QueueMode::After:
        queueStateActions.push_back(std::move(action));
        return;
    case QueueMode::Before:
        // Successive Before requests run in reverse: A, then B, gives B, A.
        queueStateActions.push_front(std::move(action));
        return;
    default:
        action();
        return;
    }
}

void AbstractFSM::DeactivateCurrent() {
    if (currentState) currentState->Deactivate();
}

void AbstractFSM::Enter(AbstractState* state, StateData* data, const std::string& stateName,
                        bool activatedWithTransition) {
    // Set before Activate, so a transition requested inside it deactivates this state and not the
    // previous one.
    currentState = state;
    if (data) state->Data = std::move(*data);
    LogGotoStateIfNeeded(stateName);
    state->Activate(activatedWithTransition);
    if (OnStateChanged.ListenerCount() > 0) OnStateChanged.Dispatch();
}

bool AbstractFSM::ContinueQueue() {
    if (queueStateActions.empty()) return false;
    TransitionAction action = std::move(queueStateActions.front());
    // Removed before it runs, so the action may itself change the queue.
    queueStateActions.pop_front();
    action();
    return true;
}

void AbstractFSM::AddQueue(const std::vector<TransitionAction>& actions) {
    queueStateActions.insert(queueStateActions.end(), actions.begin(), actions.end());
}

void AbstractFSM::LogGotoStateIfNeeded(const std::string& stateName) const {
    if (showLog) engine::Log::Info("Entering '" + stateName + "'");
}

}  // namespace canopy
