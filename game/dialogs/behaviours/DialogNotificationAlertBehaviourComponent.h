#pragma once
// Asks the player to let the game send notifications (when a tree has
// grown, when the water is ready): an alert whose button switches them on
// and reports the setting.

#include "game/dialogs/DialogBehaviourComponent.h"

namespace canopy {

class DialogNotificationAlertBehaviourComponent : public DialogBehaviourComponent {
public:
    void Trigger() override;

    // The alert's button: notifications on (they stay on when they were),
    // and the setting reported.
    static void EnableNotifications();
};

}  // namespace canopy
