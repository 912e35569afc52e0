#pragma once
// The panel of a tapped, fully grown tree (Screen: its TreeScreen kind).
// Back, a drag or a touch beside the interface returns to the idle state;
// remove offers the tree's removal job in the job panel; grow fruit opens
// the watering mode for every tree. Parameter 0: the tree.

#include "engine/core/ConnectionGroup.h"
#include "game/states/AbstractFSM.h"
#include "game/states/JobStartState.h"
#include "game/states/TreePanelState.h"
#include "game/states/WaterState.h"
#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/world/TreeEntity.h"

namespace canopy {

class JobType;

template <class Screen> class TreeState : public TreePanelState {
protected:
    void OnActivate() override {
        TreeEntity* tree = ReadTree();
        if (Screen* screen = Screen::Instance(); screen && tree) {
            screen->Setup(*tree, TargetOf(*tree));
            screenClicks += screen->BackClickSignal.Connect([this] { ReturnToDefault(); });
            screenClicks += screen->RemoveTreeSignal.Connect(this, &TreeState::OnRemoveTree);
            screenClicks += screen->GrowFruitClickSignal.Connect([this] { GetFSM()->template GotoState<WaterState>(); });
            screen->Show();
        }
        ListenToLeave();
    }
    void OnDeactivate() override {
        screenClicks.Reset();
        if (Screen* screen = Screen::Existing()) screen->Hide();
        StopListening();
    }
    void OnActiveUpdate() override {}

private:
    // The job panel offers the tree's available job; the signal's type is not used again.
    void OnRemoveTree(const JobType* /*jobType*/) {
        TreeEntity* tree = Tree();
        JobEntityView* view = tree ? EntityView::FindView(tree) : nullptr;
        if (!view) return ReturnToDefault();
        GetFSM()->template GotoState<JobStartState>(static_cast<EntityView*>(view), static_cast<JobEntity*>(tree));
    }

    engine::ConnectionGroup screenClicks;
};

}  // namespace canopy
