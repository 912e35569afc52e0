#pragma once
// Due notifications shown by the desktop's notification service (libnotify,
// over the session bus). Without a session bus it says so once and drops
// what falls due.

#include <string>

#include "engine/notify/NotificationScheduler.h"

namespace engine {

class DesktopNotificationScheduler : public NotificationScheduler {
public:
    // appName: the name the desktop shows as the sender.
    DesktopNotificationScheduler(std::string appName, std::shared_ptr<Preferences> keep);
    ~DesktopNotificationScheduler() override;

    bool Unavailable() const { return unavailable; }

protected:
    void Present(const LocalNotification& notification) override;

private:
    bool EnsureStarted();
    void ReportUnavailable(const std::string& why);

    std::string appName;
    bool started = false;
    bool unavailable = false;
};

}  // namespace engine
