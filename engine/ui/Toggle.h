#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class SceneObject;

// A switch: a click flips isOn; every change raises onValueChanged and sets
// the object of checkmark active exactly while on.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Handle<SceneObject> checkmark;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;
    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    void Awake() override;

private:
    void ShowCheckmark();
    bool isOn = false;
};

}  // namespace engine
