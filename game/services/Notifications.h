#pragma once
// Local notifications: on only while the player allows them, scheduled on
// the platform's scheduler, cancelled by id. Without an installed scheduler
// a fake one in memory takes them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/notify/NotificationScheduler.h"

namespace canopy {

class Notifications {
public:
    static constexpr const char* ENABLED_KEY = "Setting_ReceiveNotification_Active";
    static constexpr const char* NOTIFICATION_ICON = "NotificationIcon.png";
    static constexpr const char* NOTIFICATION_SOUND = "Notification.mp3";

    // Schedules a one-time notification after the given seconds; none while
    // notifications are off.
    static std::optional<std::string> SendNotification(const std::string& message, std::int64_t fireAfterSeconds);
    // A time left as the whole seconds a notification waits: cut toward
    // zero, never negative.
    static std::int64_t WholeSeconds(float seconds);
    // Cancelling no id (or an empty one) does nothing.
    static void CancelNotification(const std::optional<std::string>& notificationID);
    static bool Enabled();
    // Switches the setting.
    static void ToggleEnabled();
    // Stores the setting; on, the kinds are registered, off, everything
    // scheduled is cancelled; then it is announced on the event bus.
    static void SetEnabled(bool enabled);

    // Shows what fell due; once a frame.
    static void DeliverDue();

    static void SetScheduler(std::shared_ptr<engine::NotificationScheduler> scheduler);
    static engine::NotificationScheduler& Scheduler();
    static const std::vector<engine::LocalNotification>& Pending() { return Scheduler().Pending(); }
    // Back to a fresh scheduler in memory.
    static void ClearPending() { SetScheduler(nullptr); }

private:
    static inline std::shared_ptr<engine::NotificationScheduler> scheduler;
};

}  // namespace canopy
