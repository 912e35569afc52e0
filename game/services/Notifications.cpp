/*
 * Sends, cancels and delivers through one shared scheduler, which Scheduler creates on first need.
 * The stored setting decides whether SendNotification schedules anything, while cancelling works
 * either way. SetEnabled updates the setting, then the scheduler, then tells listeners, and that
 * order matters to those who schedule in response.
 */
#include "game/services/Notifications.h"

#include <cmath>
#include <limits>

#include "engine/notify/FakeNotificationScheduler.h"
#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "game/core/BuildParameters.h"
#include "game/core/EventBus.h"

namespace canopy {

std::optional<std::string> Notifications::SendNotification(const std::string& message, std::int64_t fireAfterSeconds) {
    if (!Enabled()) return std::nullopt;
    engine::LocalNotification notification;
    notification.fireDate =
        engine::Runtime::Current().GetClock().LocalNow().AddSeconds(static_cast<double>(fireAfterSeconds));
    notification.title = BuildParameters::ProductName;
    notification.body = message;
    notification.sound = NOTIFICATION_SOUND;
    notification.icon = NOTIFICATION_ICON;
    return Scheduler().Schedule(std::move(notification));
}

void Notifications::CancelNotification(const std::optional<std::string>& notificationID) {
    if (!notificationID || notificationID->empty()) return;
    Scheduler().Cancel(*notificationID);
}

std::int64_t Notifications::WholeSeconds(float seconds) {
    // Not-a-number and both infinities count as no time left.
    if (!std::isfinite(seconds) || seconds <= 0.0f) return 0;
    // As a float the largest int64 rounds up to 2^63, which no longer fits, so equality is caught
    // too; casting such a value would be undefined. Ordinary values are cut: 90.9 gives 90.
    if (seconds >= static_cast<float>(std::numeric_limits<std::int64_t>::max())) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(seconds);
}

// A setting never stored reads as 0, so notifications are off until switched on.
bool Notifications::Enabled() { return engine::Runtime::Current().Prefs().GetInt(ENABLED_KEY, 0) == 1; }

void Notifications::ToggleEnabled() { SetEnabled(!Enabled()); }

void Notifications::SetEnabled(bool enabled) {
    engine::Runtime::Current().Prefs().SetInt(ENABLED_KEY, enabled ? 1 : 0);
    if (enabled)
        Scheduler().RegisterKinds(engine::NotificationScheduler::KIND_ALERT | engine::NotificationScheduler::KIND_BADGE |
                                  engine::NotificationScheduler::KIND_SOUND);
    else
        Scheduler().CancelAll();
    // Comes last because NotificationManager answers by sending everything again, and
    // SendNotification would return none if the setting were not stored yet.
    EventBus::ToggleNotificationsSignal.Dispatch(enabled);
}

void Notifications::DeliverDue() {
    // Does nothing while there is no runtime to take the time from.
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) Scheduler().DeliverDue(runtime->GetClock().UtcNow());
}

void Notifications::SetScheduler(std::shared_ptr<engine::NotificationScheduler> installed) {
    // What was scheduled on the old scheduler is not carried over. After a null, the next use
    // creates a fresh one in memory.
    scheduler = std::move(installed);
}

engine::NotificationScheduler& Notifications::Scheduler() {
    if (!scheduler) scheduler = std::make_shared<engine::FakeNotificationScheduler>();
    return *scheduler;
}

}  // namespace canopy
