#pragma once
// The panel of the grown pioneer tree: its title and a close button; it
// follows the tree on the screen. Nodes: those of TreePanelFrame.

#include <string>

#include "game/core/Signal.h"
#include "game/ui/panels/TreePanelFrame.h"
#include "game/ui/screens/AbstractScreen.h"

namespace canopy {

class TreeEntity;

class PioneerTreeScreen : public AbstractScreen<PioneerTreeScreen> {
public:
    Signal<> BackClickSignal;

    // Keeps no tree: only its title and the object to follow.
    void Setup(const TreeEntity& tree, engine::SceneObject* target);
    const TreePanelFrame& Frame() const { return frame; }

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    // The same name as the water tree's panel.
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::WATER_TREE)); }

protected:
    void BindNodes(engine::UiBinder& bind) override { frame.Bind(bind); }
    void Awake() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override { frame.SetActive(false); }

private:
    TreePanelFrame frame;
};

}  // namespace canopy
