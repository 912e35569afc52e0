#pragma once
// The awards list, opened from the HUD's Awards button: the Suns counter
// shows beside it and the camera holds still; closing returns to the idle
// state. The close listener lives only while the state is active, so a
// list opened many times still closes once.

#include "engine/core/ScopedConnection.h"
#include "game/states/AbstractState.h"

namespace canopy {

class AchievementState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnClose();

    engine::ScopedConnection closeListener;
};

}  // namespace canopy
