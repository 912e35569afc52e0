/*
 * Keeps the pending notifications sorted by UTC date and writes the whole list to the preferences
 * as JSON after each change. Restore reads that list back at the start, and DeliverDue, called
 * with the current time, takes the due ones off the front and hands them to the subclass's
 * Present. The sorted order is what lets DeliverDue stop at the first later date, so additions go
 * through Insert.
 */
#include "engine/notify/NotificationScheduler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"

namespace engine {
namespace {

nlohmann::json ToJson(const LocalNotification& n) {
    return {{"id", n.id},       {"fireDate", n.fireDate.ToIso8601()}, {"title", n.title},
            {"body", n.body},   {"sound", n.sound},                   {"icon", n.icon}};
}

// An entry without an id or a readable date gives nothing and Restore skips it; missing texts
// merely become empty.
std::optional<LocalNotification> FromJson(const nlohmann::json& data) {
    if (!data.is_object()) return std::nullopt;
    const std::optional<DateTime> fireDate = DateTime::ParseIso8601(data.value("fireDate", ""));
    const std::string id = data.value("id", "");
    if (!fireDate || id.empty()) return std::nullopt;
    return LocalNotification{id,
                             fireDate->ToUtc(),
                             data.value("title", ""),
                             data.value("body", ""),
                             data.value("sound", ""),
                             data.value("icon", "")};
}

}  // namespace

NotificationScheduler::NotificationScheduler(std::shared_ptr<Preferences> keep) : keep(std::move(keep)) {}

void NotificationScheduler::Restore(const DateTime& utcNow) {
    pending.clear();
    if (!keep) return;
    // With exceptions turned off, broken JSON yields a discarded value, which fails the array test
    // below. A missing key reads as an empty list and raises no warning.
    const nlohmann::json kept = nlohmann::json::parse(keep->GetString(SCHEDULE_KEY, "[]"), nullptr, false);
    if (!kept.is_array()) {
        Log::Warning("Notifications: the kept schedule could not be read; it starts empty");
        return;
    }
    int missed = 0;
    for (const nlohmann::json& entry : kept) {
        std::optional<LocalNotification> notification = FromJson(entry);
        if (!notification) continue;
        // A date equal to now counts as missed here, just as it counts as due in DeliverDue.
        if (notification->fireDate <= utcNow)
            ++missed;
        else
            Insert(std::move(*notification));
    }
    if (missed > 0)
        Log::Info("Notifications: " + std::to_string(missed) +
                  " fell due while the game was closed and are not shown late");
    // Writes the list back without the missed and unreadable entries, so they are not met again at
    // the next start.
    Keep();
}

std::string NotificationScheduler::Schedule(LocalNotification notification) {
    // Any id the caller filled in is replaced.
    notification.id = Guid::NewText();
    // Restored dates are UTC too, so the list compares like with like.
    notification.fireDate = notification.fireDate.ToUtc();
    const std::string id = notification.id;
    Insert(std::move(notification));
    Keep();
    return id;
}

void NotificationScheduler::Cancel(const std::string& id) {
    const auto found = std::find_if(pending.begin(), pending.end(), [&](const auto& n) { return n.id == id; });
    if (found == pending.end()) return;
    pending.erase(found);
    Keep();
}

void NotificationScheduler::CancelAll() {
    pending.clear();
    Keep();
}

void NotificationScheduler::DeliverDue(const DateTime& utcNow) {
    // With dates 10:00, 10:05 and 10:10 and now at 10:05, this finds the third, and the first two
    // are presented.
    const auto firstLater =
        std::find_if(pending.begin(), pending.end(), [&](const auto& n) { return n.fireDate > utcNow; });
    // Nothing is due or the list is empty; leaving here also spares a write to the preferences on
    // each idle call.
    if (firstLater == pending.begin()) return;
    // Off the list before presenting: a backend that schedules anew must not see them.
    std::vector<LocalNotification> due(std::make_move_iterator(pending.begin()), std::make_move_iterator(firstLater));
    pending.erase(pending.begin(), firstLater);
    // Stored before presenting, so a run that ends midway does not find these in the schedule
    // again.
    Keep();
    for (const LocalNotification& notification : due) Present(notification);
}

void NotificationScheduler::Insert(LocalNotification notification) {
    // The upper bound places a new entry behind those of the same date, so equal dates are
    // presented in the order they were scheduled.
    const auto later = std::upper_bound(pending.begin(), pending.end(), notification.fireDate,
                                        [](const DateTime& date, const auto& n) { return date < n.fireDate; });
    pending.insert(later, std::move(notification));
}

void NotificationScheduler::Keep() const {
    if (!keep) return;
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& notification : pending) list.push_back(ToJson(notification));
    keep->SetString(SCHEDULE_KEY, list.dump());
}

}  // namespace engine
