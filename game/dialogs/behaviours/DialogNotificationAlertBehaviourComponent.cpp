/*
 * Opens a translated alert whose button runs a static function, so the alert needs nothing from
 * the behaviour once it is shown.
 */
#include "game/dialogs/behaviours/DialogNotificationAlertBehaviourComponent.h"

#include "game/services/Analytics.h"
#include "game/services/Localization.h"
#include "game/services/Notifications.h"
#include "game/ui/screens/AlertScreen.h"

namespace canopy {

void DialogNotificationAlertBehaviourComponent::Trigger() {
    AlertScreen* alert = AlertScreen::Instance();
    if (!alert) return;
    alert->Show(ScreenCategory::GENERAL, ScreenName::NONE,
                Localization::GetTranslation("UI/Screen/Alert/EnableNotifications/Title"),
                Localization::GetTranslation("UI/Screen/Alert/EnableNotifications/Description"),
                Localization::GetTranslation("UI/Screen/Alert/EnableNotifications/Button"), &EnableNotifications,
                nullptr);
}

void DialogNotificationAlertBehaviourComponent::EnableNotifications() {
    // ToggleEnabled flips the setting, so without this test a player who already had notifications
    // on would have them switched off. The report below goes out in both cases.
    if (!Notifications::Enabled()) Notifications::ToggleEnabled();
    Analytics::Service().DispatchSettingChanged(SettingName::ReceiveNotification, "true");
}

}  // namespace canopy
