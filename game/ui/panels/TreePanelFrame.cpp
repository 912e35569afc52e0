/*
 * Serves the tree screens as their shared panel: Bind finds the nodes and has to run before the
 * calls that use them, which skip nodes that were not found. Place also needs a target given
 * through Follow.
 */
#include "game/ui/panels/TreePanelFrame.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"
#include "game/services/Localization.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/TreeType.h"

namespace canopy {

void TreePanelFrame::Bind(engine::UiBinder& bind) {
    panel = bind.Node("Panel");
    title = bind.Get<engine::Text>("Panel/Title");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
}

// The lambda holds the signal by reference, so the signal must outlive the connection; the tree
// screens declare theirs before the frame, and so destroy it after.
void TreePanelFrame::ConnectClose(Signal<>& backClick) {
    if (AnimatedButton* button = closeButton.Get())
        closeClick = button->OnClick.Connect([&backClick] { backClick.Dispatch(); });
}

void TreePanelFrame::SetTitle(const TreeType* type) {
    if (engine::Text* text = title.Get()) text->SetText(type ? Localization::GetTranslation(type->Title) : std::string());
}

void TreePanelFrame::Place(engine::SceneObject& screenRoot) const {
    const engine::SceneObject* followed = target.Get();
    if (followed && panel.Get()) PanelPlacement::Follow(screenRoot, *panel.Get(), followed->WorldPosition());
}

void TreePanelFrame::SetActive(bool active) const {
    if (engine::SceneObject* node = panel.Get()) node->SetActive(active);
}

}  // namespace canopy
