/*
 * Connects the button's click to the link confirmation; an object without the button connects
 * nothing.
 */
#include "game/ui/links/ExternalLinkComponent.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/ui/links/ExternalLinks.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

void ExternalLinkComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "url", url);
}

void ExternalLinkComponent::Awake() {
    // The handler captures the component and reads url at click time, so OnDestroy has to cut the
    // connection.
    if (AnimatedButton* button = GetSceneObject().GetComponent<AnimatedButton>())
        click = button->OnClick.Connect([this] { ExternalLinks::Confirm(url); });
}

}  // namespace canopy
