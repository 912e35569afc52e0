#pragma once
// The engine button under an animated button: turns the engine's pointer
// press, exit and release, and its click, into plain events. While the
// button is not interactable nothing arrives.

#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace canopy {

class AnimatedButtonMediator : public engine::Button {
public:
    engine::UiEvent<> OnDown;
    engine::UiEvent<> OnExit;
    engine::UiEvent<> OnUp;
    engine::UiEvent<> OnClick;

    AnimatedButtonMediator();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
};

}  // namespace canopy
