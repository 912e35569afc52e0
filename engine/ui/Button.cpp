/*
 * Raises onClick for pointer clicks and direct calls alike, while interactable.
 */
#include "engine/ui/Button.h"


namespace engine {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

}  // namespace engine
