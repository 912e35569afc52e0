/*
 * Starts libnotify at the first notification that falls due, not at construction. The first
 * failure, whether in starting or in showing, sets a flag that makes every later Present return
 * early, so the warning is logged once. The flag is not cleared again during the object's life.
 */
#include "engine/notify/DesktopNotificationScheduler.h"

#include <libnotify/notify.h>

#include "engine/core/Log.h"

namespace engine {

DesktopNotificationScheduler::DesktopNotificationScheduler(std::string appName, std::shared_ptr<Preferences> keep)
    : NotificationScheduler(std::move(keep)), appName(std::move(appName)) {}

DesktopNotificationScheduler::~DesktopNotificationScheduler() {
    // Only a successful notify_init is undone; a run that presented nothing has nothing to close.
    if (started) notify_uninit();
}

void DesktopNotificationScheduler::Present(const LocalNotification& notification) {
    if (!EnsureStarted()) return;
    NotifyNotification* shown =
        notify_notification_new(notification.title.c_str(), notification.body.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
        // One refused notification ends showing for the whole run, even though libnotify did
        // start.
        ReportUnavailable(error ? error->message : "the notification was refused");
        if (error) g_error_free(error);
    }
    // The new call handed over a reference, which is dropped whether or not the showing worked.
    g_object_unref(G_OBJECT(shown));
}

bool DesktopNotificationScheduler::EnsureStarted() {
    // Tested before started, because both are true after a failed show.
    if (unavailable) return false;
    if (started) return true;
    // libnotify would find no bus to talk to and try to start one.
    if (!g_getenv("DBUS_SESSION_BUS_ADDRESS") && !g_getenv("XDG_RUNTIME_DIR")) {
        ReportUnavailable("there is no session bus");
        return false;
    }
    started = notify_init(appName.c_str());
    if (!started) ReportUnavailable("the notification service could not be reached");
    return started;
}

void DesktopNotificationScheduler::ReportUnavailable(const std::string& why) {
    if (unavailable) return;
    unavailable = true;
    Log::Warning("Notifications: desktop notifications are unavailable (" + why +
                 "); due notifications are dropped for this run");
}

}  // namespace engine
