/*
 * Sets the showing flag, then reports to the recorder, then calls the subclass hook, for both show
 * and hide.
 */
#include "game/ui/screens/AbstractScreen.h"

#include "game/services/ScreenShowRecorder.h"

namespace canopy {

void AbstractScreen<void>::Show() {
    if (isShowing) return;
    // Set before OnShow, so a nested Show from the hook returns at once.
    isShowing = true;
    const ScreenCategory category = GetScreenCategory();
    const std::string name = GetScreenName();
    ScreenShowRecorder::DispatchScreenShow(this, IsPopup(), category, name);
    OnShow();
}

void AbstractScreen<void>::Hide() {
    isShowing = false;
    ScreenShowRecorder::DispatchScreenHide(this);
    OnHide();
}

void AbstractScreen<void>::OnDestroy() { ScreenShowRecorder::DispatchScreenHide(this); }

}  // namespace canopy
