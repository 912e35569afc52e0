/*
 * Logs the body of what falls due and keeps a copy in order of presentation.
 */
#include "engine/notify/FakeNotificationScheduler.h"

#include "engine/core/Log.h"

namespace engine {

void FakeNotificationScheduler::Present(const LocalNotification& notification) {
    Log::Info("Notification due: " + notification.body);
    presented.push_back(notification);
}

}  // namespace engine
