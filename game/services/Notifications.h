#pragma once
// Local notifications: scheduled when the player receives them, cancelled
// by id. The schedule is kept here until the device's notification service
// takes it over.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace canopy {

class Notifications {
public:
    static constexpr const char* ENABLED_KEY = "Setting_ReceiveNotification_Active";

    // Schedules a one-time notification after the given seconds; none while
    // notifications are off.
    static std::optional<std::string> SendNotification(const std::string& message, std::int64_t fireAfterSeconds);
    static void CancelNotification(const std::string& notificationID);
    static bool Enabled();
    // Switches the setting and announces it on the event bus.
    static void ToggleEnabled();
    // Stores the setting and announces it on the event bus.
    static void SetEnabled(bool enabled);

    struct Scheduled {
        std::string message;
        std::int64_t fireAfterSeconds;
    };
    static const std::map<std::string, Scheduled>& Pending() { return pending; }
    static void ClearPending() { pending.clear(); }

private:
    static inline std::map<std::string, Scheduled> pending;
};

}  // namespace canopy
