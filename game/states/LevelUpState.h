#pragma once
// Shows the level-up screen for one pending level-up; closing it applies the
// level, reports it and pays the level's rewards, then the idle state comes
// back here while more level-ups are pending.

#include "engine/core/ScopedConnection.h"
#include "game/states/AbstractState.h"

namespace canopy {

class LevelUpState : public AbstractState {
public:
    // Where the rewards appear: the ground under this viewport point.
    static constexpr float REWARD_VIEWPORT_X = 0.5f;
    static constexpr float REWARD_VIEWPORT_Y = 0.65f;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnCloseClicked();

    engine::ScopedConnection closeClick;
};

}  // namespace canopy
