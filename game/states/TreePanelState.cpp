/*
 * Shared steps for the tree panels: find the object to follow, read the tree, and listen for the
 * ways out.
 */
#include "game/states/TreePanelState.h"

#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/world/TreeEntity.h"

namespace canopy {

engine::SceneObject* TreePanelState::TargetOf(const TreeEntity& tree) {
    JobEntityView* view = EntityView::FindView(&tree);
    if (!view) return nullptr;
    engine::SceneObject* target = view->JobTarget();
    return target ? target : &view->GetSceneObject();
}

TreeEntity* TreePanelState::ReadTree() {
    TreeEntity* tree = Data.HasParameterAtIndex(0) ? Data.Get<TreeEntity*>(0) : nullptr;
    // Only a weak reference is kept, so an open panel does not keep a removed tree alive. Without
    // a parameter it is cleared, which drops the tree of an earlier activation.
    treeEntity = tree ? std::dynamic_pointer_cast<TreeEntity>(tree->weak_from_this().lock()) : nullptr;
    return tree;
}

void TreePanelState::ListenToLeave() {
    // Both callbacks leave at once, so a drag closes the panel even while the tree is still in
    // view.
    input.Listen([this] { ReturnToDefault(); }, [this] { ReturnToDefault(); }, engine::GestureKind::TouchDown);
}

void TreePanelState::ReturnToDefault() {
    if (IsActiveState()) GetFSM()->GotoState<DefaultState>();
}

}  // namespace canopy
