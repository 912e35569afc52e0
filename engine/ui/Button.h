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

}  // namespace engine
