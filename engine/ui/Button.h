#pragma once
// A button: a click (the pointer went down and up again over it) raises
// onClick while it is interactable. Subclasses that want the pointer's
// press, exit and release override the handlers and call these first.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    // Stands in for a click (tests, keyboard shortcuts).
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
};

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
