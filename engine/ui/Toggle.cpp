/*
 * Holds an on or off state, mirrors it in a checkmark object and lets clicks flip it only while
 * the widget is interactable.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    const bool changed = value != isOn;
    isOn = value;
    ShowCheckmark();
    // Comes last, so listeners find the state and checkmark already updated.
    if (changed) onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn);
}

// Shows the starting state without raising the event.
void Toggle::Awake() { ShowCheckmark(); }

void Toggle::ShowCheckmark() {
    if (SceneObject* mark = checkmark.Get()) mark->SetActive(isOn);
}

void Toggle::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Selectable::ReadFields(fields, context);
    context.Read(fields, "isOn", isOn);
    if (fields.contains("checkmark")) context.ReferenceObject(fields, "checkmark", checkmark);
}

}  // namespace engine
