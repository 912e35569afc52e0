#pragma once
// A raid whose running node ran out of time, entered when the player taps
// that node's icon: the raid is reset to a fresh, unstarted one (new
// scenarios, full time), the new scenario's fail line is said over the
// raid, and the player is back in the idle state to try again.

#include "game/states/AbstractState.h"

namespace canopy {

class RaidFailState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}
};

}  // namespace canopy
