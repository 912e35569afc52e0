#pragma once
// Base of the widgets that take presses (button, toggle, slider): whether
// it is interactable, also through the CanvasGroups above it. A widget that
// is not interactable still catches the pointer (nothing behind it reacts)
// but hears nothing.

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Selectable : public Component, public PointerHandler {
public:
    bool IsInteractable() const;
    virtual void SetInteractable(bool value) { interactable = value; }
    // Its own flag, without the groups above.
    bool InteractableSelf() const { return interactable; }

    bool HandlesPress() const override { return true; }

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

protected:
    bool interactable = true;
};

}  // namespace engine
