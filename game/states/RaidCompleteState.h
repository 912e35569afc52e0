#pragma once
// Pays a completed raid: a random share of each entry of its type's pool
// (RaidRewardDraw) at the camera rig and 50 experience, sets the raid
// view's completion key and returns to the idle state half a second later.
// Entered by the pending-state check while the raid's reward is due.

#include "game/core/Signal.h"
#include "game/states/AbstractState.h"

namespace canopy {

class Raid;

class RaidCompleteState : public AbstractState {
public:
    static constexpr int EXPERIENCE = 50;
    static constexpr float LEAVE_DELAY = 0.5f;

    // Once per paid raid, before its completion key is set; heard by the
    // raid goals.
    static Signal<>& RaidCompletedSignal;

protected:
    void OnActivate() override;
    void OnDeactivate() override {}
    void OnActiveUpdate() override {}

private:
    void SpawnRewards(const Raid& raid) const;
};

}  // namespace canopy
