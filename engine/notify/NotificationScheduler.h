#pragma once
// The device's local notifications: scheduled for a date, cancelled by id,
// and shown by the platform once due while the program runs.
//
// The schedule is kept in the preferences, so ids given in an earlier run
// can still be cancelled. A notification that fell due while the program
// was closed is dropped unseen at the next start: shown then, it would be
// late news made to look new. Backends only present what falls due.

#include <memory>
#include <string>
#include <vector>

#include "engine/notify/LocalNotification.h"

namespace engine {

class Preferences;

class NotificationScheduler {
public:
    static constexpr const char* SCHEDULE_KEY = "LocalNotificationSchedule";
    // The kinds a program asks to show, as flags.
    static constexpr int KIND_BADGE = 1;
    static constexpr int KIND_SOUND = 2;
    static constexpr int KIND_ALERT = 4;

    // keep: where the schedule outlives the run; none keeps it in memory.
    explicit NotificationScheduler(std::shared_ptr<Preferences> keep = nullptr);
    virtual ~NotificationScheduler() = default;
    NotificationScheduler(const NotificationScheduler&) = delete;
    NotificationScheduler& operator=(const NotificationScheduler&) = delete;

    // Reads the kept schedule; what fell due before now is dropped unseen.
    void Restore(const DateTime& utcNow);
    void RegisterKinds(int kinds) { registeredKinds |= kinds; }
    int RegisteredKinds() const { return registeredKinds; }
    // The notification's id, new for every call.
    std::string Schedule(LocalNotification notification);
    // An unknown or empty id is fine.
    void Cancel(const std::string& id);
    void CancelAll();
    // Presents, once and in date order, every notification due at now.
    void DeliverDue(const DateTime& utcNow);

    // Scheduled and not yet due or cancelled, in date order.
    const std::vector<LocalNotification>& Pending() const { return pending; }

protected:
    virtual void Present(const LocalNotification& notification) = 0;

private:
    void Keep() const;
    void Insert(LocalNotification notification);

    std::shared_ptr<Preferences> keep;
    std::vector<LocalNotification> pending;
    int registeredKinds = 0;
};

}  // namespace engine
