/*
 * Lets the base Button handle each pointer call first, then raises the matching event if the
 * button is interactable at that moment; clicks are forwarded from the base's own onClick.
 */
#include "game/ui/widgets/AnimatedButtonMediator.h"

namespace canopy {

AnimatedButtonMediator::AnimatedButtonMediator() {
    onClick.Add([this] { OnClick.Invoke(); });
}

void AnimatedButtonMediator::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    if (IsInteractable()) OnDown.Invoke();
}

void AnimatedButtonMediator::OnPointerExit(const engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    if (IsInteractable()) OnExit.Invoke();
}

void AnimatedButtonMediator::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    if (IsInteractable()) OnUp.Invoke();
}

}  // namespace canopy
