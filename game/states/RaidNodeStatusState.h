#pragma once
// Shows the running raid node's countdown on its panel until the player
// closes it, drags the camera, or the node's time runs out. The failure
// itself waits for a tap on the node's icon (the fail state).

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class RaidNodeView;

class RaidNodeStatusState : public AbstractState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void Leave();

    engine::Handle<RaidNodeView> raidNodeView;
    engine::ConnectionGroup listeners;
};

}  // namespace canopy
