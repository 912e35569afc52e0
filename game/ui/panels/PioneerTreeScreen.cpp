/*
 * Passes the screen's life cycle on to its TreePanelFrame: Setup gives it title and target,
 * showing activates and places it, and LateUpdate places it again while shown.
 */
#include "game/ui/panels/PioneerTreeScreen.h"

#include "game/world/TreeEntity.h"

namespace canopy {

void PioneerTreeScreen::Setup(const TreeEntity& tree, engine::SceneObject* target) {
    frame.SetTitle(tree.Type);
    frame.Follow(target);
}

void PioneerTreeScreen::Awake() {
    AbstractScreen<PioneerTreeScreen>::Awake();
    frame.ConnectClose(BackClickSignal);
    LateUpdate();
}

void PioneerTreeScreen::LateUpdate() {
    if (IsShowing()) frame.Place(GetSceneObject());
}

void PioneerTreeScreen::OnShow() {
    frame.SetActive(true);
    frame.Place(GetSceneObject());
}

}  // namespace canopy
