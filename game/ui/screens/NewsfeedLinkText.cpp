/*
 * Turns a click on a news text into a call of NewsfeedScreen::OpenLink with the address of the
 * link under the pointer.
 */
#include "game/ui/screens/NewsfeedLinkText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/NewsfeedRichText.h"
#include "game/ui/screens/NewsfeedScreen.h"

namespace canopy {

void NewsfeedLinkText::OnPointerClick(const engine::PointerEvent& event) {
    const engine::Text* text = GetSceneObject().GetComponent<engine::Text>();
    if (!text || !NewsfeedScreen::OpenLink) return;
    const auto link = text->FindLink(event.position);
    if (!link) return;
    // The raw link goes through SafeLink first; an empty result opens nothing.
    const std::string address = NewsfeedRichText::SafeLink(*link);
    if (!address.empty()) NewsfeedScreen::OpenLink(address);
}

}  // namespace canopy
