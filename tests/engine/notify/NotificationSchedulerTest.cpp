/*
 * Tests how local notifications are kept, shown and cancelled, with the current time passed in by
 * hand. Schedule stores a notification and returns its id, and DeliverDue moves what has fallen
 * due out of the pending list. Schedulers that share one preferences object stand for successive
 * runs of the game, and Restore picks up what the run before left. Log sinks are created ahead of
 * the calls whose messages they check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/notify/DesktopNotificationScheduler.h"
#include "engine/notify/FakeNotificationScheduler.h"
#include "engine/prefs/MemoryPreferences.h"

namespace {

using engine::DateTime;
using engine::FakeNotificationScheduler;
using engine::LocalNotification;

// A fixed instant that fire dates and delivery times are counted from, so no test depends on the
// real clock.
const DateTime START = DateTime::Utc(2026, 3, 1, 9, 0, 0);

LocalNotification Due(const std::string& body, double secondsFromStart) {
    LocalNotification notification;
    notification.fireDate = START.AddSeconds(secondsFromStart);
    notification.title = "Canopy";
    notification.body = body;
    return notification;
}

std::vector<std::string> Bodies(const std::vector<LocalNotification>& list) {
    std::vector<std::string> bodies;
    for (const auto& notification : list) bodies.push_back(notification.body);
    return bodies;
}

// Scheduled out of order on purpose. The delivery at 20 includes the one due at exactly 20, and
// the one at 30 must not show the same two again.
TEST(NotificationSchedulerTest, DueNotificationsArePresentedOnceInDateOrder) {
    FakeNotificationScheduler scheduler;
    scheduler.Schedule(Due("later", 60));
    scheduler.Schedule(Due("first", 10));
    scheduler.Schedule(Due("second", 20));
    scheduler.DeliverDue(START.AddSeconds(5));
    EXPECT_TRUE(scheduler.Presented().empty());
    scheduler.DeliverDue(START.AddSeconds(20));
    scheduler.DeliverDue(START.AddSeconds(30));
    EXPECT_EQ(Bodies(scheduler.Presented()), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Bodies(scheduler.Pending()), (std::vector<std::string>{"later"}));
}

TEST(NotificationSchedulerTest, ALocalFireDateIsKeptAsTheSameInstant) {
    FakeNotificationScheduler scheduler;
    LocalNotification notification = Due("local", 0);
    // ToLocal(120) moves the wall clock by two hours but keeps the instant, so this is due 30
    // seconds after START. Comparing clock readings instead would show it 7200 seconds late.
    notification.fireDate = START.ToLocal(120).AddSeconds(30);
    scheduler.Schedule(notification);
    scheduler.DeliverDue(START.AddSeconds(29));
    EXPECT_TRUE(scheduler.Presented().empty()) << "two hours ahead on the wall clock is not two hours later";
    scheduler.DeliverDue(START.AddSeconds(30));
    EXPECT_EQ(scheduler.Presented().size(), 1u);
}

TEST(NotificationSchedulerTest, CancellingTakesOnlyTheNamedOneAndNoIdDoesNothing) {
    FakeNotificationScheduler scheduler;
    const std::string kept = scheduler.Schedule(Due("kept", 10));
    // Same fire date as the other, so the id alone tells them apart.
    const std::string dropped = scheduler.Schedule(Due("dropped", 10));
    EXPECT_NE(kept, dropped);
    // An empty id and an unknown one must leave the list as it is.
    for (const std::string& id : {std::string(), std::string("not-an-id"), dropped}) scheduler.Cancel(id);
    EXPECT_EQ(Bodies(scheduler.Pending()), (std::vector<std::string>{"kept"}));
    scheduler.CancelAll();
    scheduler.DeliverDue(START.AddSeconds(100));
    EXPECT_TRUE(scheduler.Presented().empty());
}

TEST(NotificationSchedulerTest, TheScheduleOutlivesTheRunAndWhatFellDueWhileClosedIsNotShownLate) {
    auto prefs = std::make_shared<engine::MemoryPreferences>();
    std::string cancelledNextRun;
    {
        FakeNotificationScheduler firstRun(prefs);
        firstRun.Restore(START);
        firstRun.Schedule(Due("due while closed", 60));
        firstRun.Schedule(Due("due after the restart", 600));
        cancelledNextRun = firstRun.Schedule(Due("cancelled by the next run", 900));
    }
    engine::MemoryLogSink sink;
    FakeNotificationScheduler nextRun(prefs);
    // At 300 seconds the one due at 60 has been missed and is dropped, while those due at 600 and
    // 900 stay pending.
    nextRun.Restore(START.AddSeconds(300));  // closed for five minutes
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Info, "1 fell due while the game was closed and are not shown late"));
    EXPECT_EQ(Bodies(nextRun.Pending()), (std::vector<std::string>{"due after the restart", "cancelled by the next run"}));
    // The id was handed out by the first run, so ids have to survive the restart as well.
    nextRun.Cancel(cancelledNextRun);
    nextRun.DeliverDue(START.AddSeconds(301));
    EXPECT_TRUE(nextRun.Presented().empty()) << "the missed one is gone, not new";
    // Both 600 and 900 have passed by now, but the second was cancelled, so one is shown.
    nextRun.DeliverDue(START.AddSeconds(1000));
    EXPECT_EQ(Bodies(nextRun.Presented()), (std::vector<std::string>{"due after the restart"}));

    FakeNotificationScheduler third(prefs);
    third.Restore(START.AddSeconds(1000));
    EXPECT_TRUE(third.Pending().empty()) << "what was shown or cancelled stays so";
}

// A schedule that does not parse costs its content and a warning, not the start of the game.
TEST(NotificationSchedulerTest, AnUnreadableKeptScheduleStartsEmpty) {
    auto prefs = std::make_shared<engine::MemoryPreferences>();
    prefs->SetString(engine::NotificationScheduler::SCHEDULE_KEY, "{not json");
    engine::MemoryLogSink sink;
    FakeNotificationScheduler scheduler(prefs);
    scheduler.Restore(START);
    EXPECT_TRUE(scheduler.Pending().empty());
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "the kept schedule could not be read"));
}

// Unsets an environment variable for the test's length.
class WithoutVariable {
public:
    explicit WithoutVariable(const char* name) : name(name) {
        // Copied before unsetenv, which may invalidate the pointer that getenv returned.
        if (const char* value = std::getenv(name)) saved = value;
        unsetenv(name);
    }
    ~WithoutVariable() {
        // Puts back what was set before. A variable that was not set stays unset, which is why
        // `saved` is optional: an empty value is not the same as none.
        if (saved) setenv(name, saved->c_str(), 1);
    }

private:
    // Just the pointer is kept, so the name must outlive this object. The literals used below do.
    const char* name;
    std::optional<std::string> saved;
};

TEST(NotificationSchedulerTest, WithoutASessionBusTheDesktopSaysSoOnceAndGoesOn) {
    // The session bus can be found through either variable, so both are taken away, and before the
    // scheduler is made.
    WithoutVariable bus("DBUS_SESSION_BUS_ADDRESS");
    WithoutVariable runtimeDir("XDG_RUNTIME_DIR");
    engine::MemoryLogSink sink;
    engine::DesktopNotificationScheduler scheduler("Canopy", nullptr);
    scheduler.Schedule(Due("one", 10));
    scheduler.Schedule(Due("two", 20));
    scheduler.DeliverDue(START.AddSeconds(15));
    scheduler.DeliverDue(START.AddSeconds(25));
    EXPECT_TRUE(scheduler.Unavailable());
    // Two deliveries fail, at 15 and at 25 seconds, but the warning is logged once.
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "desktop notifications are unavailable"));
    EXPECT_TRUE(scheduler.Pending().empty()) << "due ones are dropped, not kept for later";
}

}  // namespace
