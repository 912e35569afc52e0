/*
 * Turns a click position into a link id through the text component and passes it on for
 * confirmation.
 */
#include "game/ui/links/HyperlinkOpenerComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/links/ExternalLinks.h"

namespace canopy {

void HyperlinkOpenerComponent::Awake() { textField = GetSceneObject().GetComponent<engine::Text>(); }

void HyperlinkOpenerComponent::OnPointerClick(const engine::PointerEvent& event) {
    // Without a text on the object the click is ignored.
    const engine::Text* text = textField.Get();
    if (!text) return;
    if (const std::optional<std::string> link = text->FindLink(event.position)) ExternalLinks::Confirm(*link);
}

}  // namespace canopy
