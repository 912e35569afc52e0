#pragma once
// A scheduler that shows nothing: it records what fell due, for tests and
// for runs without a desktop (headless, offscreen, CI).

#include <vector>

#include "engine/notify/NotificationScheduler.h"

namespace engine {

class FakeNotificationScheduler : public NotificationScheduler {
public:
    using NotificationScheduler::NotificationScheduler;

    // Everything presented so far, in the order it fell due.
    const std::vector<LocalNotification>& Presented() const { return presented; }

protected:
    void Present(const LocalNotification& notification) override;

private:
    std::vector<LocalNotification> presented;
};

}  // namespace engine
