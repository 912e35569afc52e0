/*
 * Aims the camera for a dialog line at one of three possible targets, using the same time for the
 * move and the zoom.
 */
#include "game/dialogs/behaviours/DialogCameraBehaviourComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/dialogs/behaviours/BehaviourFields.h"
#include "game/views/camera/CameraView.h"
#include "game/world/CharacterType.h"

namespace canopy {

void DialogCameraBehaviourComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "locatorTarget", locatorTarget);
    BehaviourFields::ReadAsset<CharacterType>(fields, "characterTarget", context, characterTarget, "character type");
    context.Read(fields, "zoomIn", zoomIn);
    context.Read(fields, "time", time);
}

void DialogCameraBehaviourComponent::Trigger() {
    CameraView* camera = CameraView::Instance();
    if (!camera) return;
    if (zoomIn) camera->TweenZoom(ZOOMED_IN, time);
    // The order of these tests is the priority: a locator wins over a character when both are set.
    // A handle that yields null falls through to the next choice, and the behaviour's own object
    // ends the chain.
    if (const engine::SceneObject* locator = locatorTarget.Get()) camera->Focus(locator->WorldPosition(), time);
    else if (characterTarget) camera->Focus(*characterTarget, time);
    else camera->Focus(GetSceneObject().WorldPosition(), time);
}

}  // namespace canopy
