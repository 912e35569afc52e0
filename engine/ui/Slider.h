#pragma once
// A horizontal slider from minValue to maxValue: a press or drag sets the
// value from where the pointer lies across the slider's rectangle; the
// fill rectangle's right anchor follows the value. onValueChanged hears
// every change.

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    UiEvent<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float value);
    // The value as a fraction from minValue to maxValue.
    float NormalizedValue() const;

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    void SetFromPointer(Vector2 position);
    void UpdateFill();
    float value = 0.0f;
};

}  // namespace engine
