#pragma once
// The game's own reminders, saved with the world: a daily reminder, a text
// for the current level, and a done-growing text for the first tree of each
// kind and the first fruit of each kind while their jobs run.
//
// Initialize listens; ScheduleAll, once the world has caught up with the
// time away, schedules everything again with the time left from then.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"

namespace canopy {

class Job;
class NotificationSettings;
class World;

class NotificationManager {
public:
    // A first-growth text of a running job. Saved as a pair; job is what
    // the bus names it by until the job is found among the entities.
    struct JobNotification {
        std::shared_ptr<Job> Item1;
        std::optional<std::string> Item2;
        const Job* job = nullptr;
    };

    NotificationManager() = default;
    NotificationManager(const NotificationManager&) = delete;
    NotificationManager& operator=(const NotificationManager&) = delete;

    // Takes the settings and starts listening; once per load of the game scene.
    void Initialize(World& world);
    void ScheduleAll();
    // Stops listening; what is scheduled stays.
    void Dispose();

    void SendDailyNotification();
    void SendLevelNotification();

    // Save hooks: entries of jobs no entity runs any more are dropped.
    void OnSerializing();
    void OnDeserialized();

    std::optional<std::string> dailyNotificationId;
    std::optional<std::string> levelNotificationId;
    std::vector<std::shared_ptr<JobNotification>> JobNotifications;

private:
    void OnToggled(bool enabled);
    void OnJobStarted(Job* job);
    void OnJobEnded(Job* job);
    // Keeps only entries whose job an entity of the world still runs.
    void DropGoneJobs();
    void Remove(const Job* job);
    void Reschedule(JobNotification& entry);

    World* world = nullptr;
    const NotificationSettings* settings = nullptr;
    engine::ConnectionGroup listening;
};

}  // namespace canopy
