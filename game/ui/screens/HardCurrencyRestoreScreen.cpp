/*
 * Binds the notice's one button and connects it to Hide once the base Awake has run.
 */
#include "game/ui/screens/HardCurrencyRestoreScreen.h"

#include "engine/ui/UiBinder.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

void HardCurrencyRestoreScreen::BindNodes(engine::UiBinder& bind) { button = bind.Get<AnimatedButton>("Panel/Button"); }

void HardCurrencyRestoreScreen::Awake() {
    AbstractScreen<HardCurrencyRestoreScreen>::Awake();
    // Without the button nothing is connected, and the screen stays usable.
    if (AnimatedButton* pressed = button.Get()) buttonClick = pressed->OnClick.Connect([this] { Hide(); });
}

}  // namespace canopy
