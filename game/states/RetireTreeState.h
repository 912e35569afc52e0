#pragma once
// The panel of a tree whose harvests are used up. Clear puts a planting
// hole with its view in the tree's place, pays the retirement experience,
// gives the tile its foliage back when the tree hid it, and returns to the
// idle state. Parameter 0: the tree.

#include "engine/core/ConnectionGroup.h"
#include "game/states/TreePanelState.h"

namespace canopy {

class RetireTreeState : public TreePanelState {
public:
    // The clearing itself, without the state change.
    static void ClearTree(TreeEntity& tree);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    void OnClearClicked();

    engine::ConnectionGroup screenClicks;
};

}  // namespace canopy
