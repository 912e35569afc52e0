/*
 * Keeps a number within a range and shows it through the right anchor of a fill rectangle. Pointer
 * input passes through SetFromPointer into SetValue, which stores the value, updates the fill and
 * then tells the listeners. Awake only updates the fill, so the starting value raises no event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float wanted) {
    // The limits are put in order first because clamp needs low before high; minValue may be the
    // larger one, which makes the slider run backwards.
    float next = glm::clamp(wanted, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) next = std::round(next);
    const bool changed = next != value;
    value = next;
    UpdateFill();
    if (changed) onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return glm::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerEvent& event) { SetFromPointer(event.position); }
void Slider::OnDrag(const PointerEvent& event) { SetFromPointer(event.position); }

void Slider::SetFromPointer(Vector2 position) {
    if (!IsInteractable()) return;
    const auto* rect = GetComponent<RectTransform>();
    if (!rect || rect->ScreenRect().z <= 0.0f) return;
    // With the rectangle at x 100 and 200 wide, a pointer at 150 gives 0.25; on a range of 0 to 10
    // that is 2.5, which whole numbers round to 3.
    const float t = glm::clamp((position.x - rect->ScreenRect().x) / rect->ScreenRect().z, 0.0f, 1.0f);
    SetValue(glm::mix(minValue, maxValue, t));
}

void Slider::UpdateFill() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = NormalizedValue();
    }
}

void Slider::Awake() { UpdateFill(); }

void Slider::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    Selectable::ReadFields(fields, context);
    context.Read(fields, "minValue", minValue);
    context.Read(fields, "maxValue", maxValue);
    context.Read(fields, "wholeNumbers", wholeNumbers);
    context.Read(fields, "value", value);
    if (fields.contains("fillRect")) context.ReferenceComponent(fields, "fillRect", fillRect);
}

}  // namespace engine
