#pragma once
// Placeholder of the level-up state kept by its owner: takes the pending
// level-up and returns to the idle state, so that the idle state's check
// never loops.

#include "game/states/AbstractState.h"

namespace canopy {

class LevelUpState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override {}
    void OnActiveUpdate() override {}
};

}  // namespace canopy
