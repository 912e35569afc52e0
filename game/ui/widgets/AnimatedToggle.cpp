/*
 * Adds a stored on/off value to the animated button. A release flips it through SetToggleValue,
 * which stores the value, updates the visuals and then tells listeners, so they see the finished
 * state.
 */
#include "game/ui/widgets/AnimatedToggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

void AnimatedToggle::SetToggleValue(bool value) {
    toggleValue = value;
    ApplyVisuals();
    OnValueChange.Dispatch(value);
}

void AnimatedToggle::ApplyVisuals() {
    for (const auto& visual : activeVisuals)
        if (engine::SceneObject* object = visual.Get()) object->SetActive(toggleValue);
    for (const auto& visual : inactiveVisuals)
        if (engine::SceneObject* object = visual.Get()) object->SetActive(!toggleValue);
}

void AnimatedToggle::Awake() {
    // The base creates the mediator and its subscriptions, so it must run.
    AnimatedButton::Awake();
    // Shows the authored value without going through SetToggleValue, so creation raises no
    // OnValueChange.
    ApplyVisuals();
    OnRelease.AddListener(this, &AnimatedToggle::OnReleased);
    OnClick.AddListener(&AnimatedToggle::OnClicked);
}

void AnimatedToggle::OnReleased() {
    if (IsToggleable) SetToggleValue(!toggleValue);
}

void AnimatedToggle::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    AnimatedButton::ReadFields(fields, context);
    context.Read(fields, "IsToggleable", IsToggleable);
    context.Read(fields, "toggleValue", toggleValue);
    context.ReferenceList(fields, "activeVisuals", activeVisuals);
    context.ReferenceList(fields, "inactiveVisuals", inactiveVisuals);
}

}  // namespace canopy
