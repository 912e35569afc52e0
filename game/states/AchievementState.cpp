/*
 * Shows the achievements screen and the Suns counter while the state is active, with camera
 * dragging switched off, and undoes this on deactivation. The screen's close signal merely
 * requests the idle state; hiding and disconnecting are left to OnDeactivate, so leaving by
 * another route cleans up in the same way.
 */
#include "game/states/AchievementState.h"

#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/screens/AchievementsScreen.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

namespace {

void SetDragging(bool on) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = on;
}

}  // namespace

void AchievementState::OnActivate() {
    if (AchievementsScreen* screen = AchievementsScreen::Instance()) {
        screen->Show();
        closeListener = screen->CloseSignal.Connect(this, &AchievementState::OnClose);
    }
    SetDragging(false);
    if (HardCurrencyScreen* suns = HardCurrencyScreen::Existing()) suns->Show();
}

void AchievementState::OnDeactivate() {
    if (AchievementsScreen* screen = AchievementsScreen::Existing()) screen->Hide();
    closeListener.Reset();
    SetDragging(true);
    if (HardCurrencyScreen* suns = HardCurrencyScreen::Existing()) suns->Hide();
}

void AchievementState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
