#pragma once
// Pays a raid node whose opponents are all beaten (its scenario's rewards,
// at the node's icon target), says the scenario's end line, then moves the
// raid on: the next node starts with its start line, or, after the last
// node, the raid is completed and its reward due for the raid-complete
// state. Entered by the pending-state check.

#include "game/core/Signal.h"
#include "game/states/AbstractState.h"

namespace canopy {

class RaidNode;

class RaidNodeCompleteState : public AbstractState {
public:
    // Once per completed node, after the flow has moved on; heard by the
    // raid node goals.
    static Signal<>& RaidNodeCompletedSignal;

    // The node paid now, then the raid's next active node (none at the end).
    RaidNode* Node() const { return node; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void ProgressToNextNode();

    RaidNode* node = nullptr;
};

}  // namespace canopy
