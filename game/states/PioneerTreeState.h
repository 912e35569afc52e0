#pragma once
// The panel of the grown pioneer tree: only its title and the way back.
// Parameter 0: the tree.

#include "engine/core/ScopedConnection.h"
#include "game/states/TreePanelState.h"

namespace canopy {

class PioneerTreeState : public TreePanelState {
protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    engine::ScopedConnection backClick;
};

}  // namespace canopy
