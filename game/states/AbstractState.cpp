/*
 * Tracks whether a state is active and for how long, and calls its hooks.
 */
#include "game/states/AbstractState.h"

#include "engine/runtime/Runtime.h"

namespace canopy {

void AbstractState::Activate(bool withTransition) {
    // All fields are set before OnActivate, which may itself request a transition that deactivates
    // this state.
    timeInState = 0.0f;
    passedFromAfterUpdate = false;
    isActivatedWithTransition = withTransition;
    isActiveState = true;
    OnActivate();
}

void AbstractState::Deactivate() {
    isActiveState = false;
    OnDeactivate();
}

void AbstractState::Update() {
    if (isActiveState && passedFromAfterUpdate) {
        // With frames of 0.1 s after activation, the time reads 0, 0.1, 0.2.
        timeInState += GetRuntime().Time().DeltaTime();
        OnActiveUpdate();
    }
    passedFromAfterUpdate = true;
}

}  // namespace canopy
