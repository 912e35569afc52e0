/*
 * Writes the build number once, when the component awakes; an object without a text component is
 * left as it is.
 */
#include "game/ui/widgets/BuildNummerComponent.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/BuildParameters.h"

namespace canopy {

void BuildNummerComponent::Awake() {
    buildNumberTextfield = GetSceneObject().GetComponent<engine::Text>();
    if (engine::Text* text = buildNumberTextfield.Get()) text->SetText("#" + std::to_string(BuildParameters::BuildNumber()));
}

}  // namespace canopy
