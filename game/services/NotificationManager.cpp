/*
 * Keeps the scheduled reminders in step with the game. A started job adds an entry with its
 * notification id, and an ended job cancels and removes it; ScheduleAll cancels and sends
 * everything again, also when the player switches notifications on. While the game runs, entries
 * know their job by address only. DropGoneJobs turns that address into an owning pointer, which
 * saving and Reschedule need, and OnDeserialized takes the address back from the loaded job.
 */
#include "game/services/NotificationManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/runtime/Runtime.h"
#include "game/core/EventBus.h"
#include "game/economy/ItemType.h"
#include "game/services/Localization.h"
#include "game/services/NotificationSettings.h"
#include "game/services/Notifications.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

constexpr const char* FRUIT_TEXT = "Notifications/FirstTimeFruitDoneGrowing";
constexpr const char* TREE_TEXT = "Notifications/FirstTimeTreeDoneGrowing";
constexpr const char* RANDOM_STREAM = "notifications";

// Matches by the identity of the job type; null when no tree is grown by it.
const TreeType* TreeGrownBy(const JobType* jobType) {
    for (const TreeType* tree : TreeType::All())
        if (tree->GrowJobType == jobType) return tree;
    return nullptr;
}

std::string FruitText(const GrowFruitJobType& type) {
    const std::string item = type.ItemToGrow ? Localization::GetTranslation(type.ItemToGrow->Title) : std::string();
    return Localization::GetTranslation(FRUIT_TEXT, "type", item);
}

// The text sent again for a kept entry; none for a job of another kind.
std::optional<std::string> KeptText(const JobType* type) {
    // The text is built anew from the job type, since an entry keeps the notification's id but not
    // its words.
    if (const auto* fruit = dynamic_cast<const GrowFruitJobType*>(type)) return FruitText(*fruit);
    if (dynamic_cast<const GrowJobType*>(type)) {
        const TreeType* tree = TreeGrownBy(type);
        return Localization::GetTranslation(TREE_TEXT, "type", tree ? Localization::GetTranslation(tree->Title) : "");
    }
    return std::nullopt;
}

// Only compares addresses and never reads through job, so the pointer may belong to a job that was
// already freed. A null job gives null, even when an idle entity matches it.
std::shared_ptr<Job> RunningJob(const World& world, const Job* job) {
    for (JobEntity* entity : world.Entities())
        if (entity->CurrentJob.get() == job) return entity->CurrentJob;
    return nullptr;
}

}  // namespace

void NotificationManager::Initialize(World& owner) {
    world = &owner;
    settings = NotificationSettings::Instance();
    // Dropping the old connections first keeps a second call from connecting every handler twice.
    listening.Reset();
    listening += EventBus::ToggleNotificationsSignal.Connect(this, &NotificationManager::OnToggled);
    listening += EventBus::LeveledUpSignal.Connect(this, &NotificationManager::SendLevelNotification);
    listening += EventBus::JobStartedSignal.Connect(this, &NotificationManager::OnJobStarted);
    listening += EventBus::JobCompletedSignal.Connect(this, &NotificationManager::OnJobEnded);
    listening += EventBus::JobCancelledSignal.Connect(this, &NotificationManager::OnJobEnded);
}

void NotificationManager::ScheduleAll() {
    SendDailyNotification();
    SendLevelNotification();
    // Must come before the loop: it sets Item1 on each entry it keeps, and Reschedule reads Item1
    // without a null check.
    DropGoneJobs();
    for (const auto& entry : JobNotifications) Reschedule(*entry);
}

void NotificationManager::Dispose() {
    listening.Reset();
    // From here on SendLevelNotification only cancels, and OnSerializing leaves the entries alone.
    world = nullptr;
}

void NotificationManager::SendDailyNotification() {
    // Cancelled before any early return, so an old reminder does not outlive missing settings or
    // an empty list.
    Notifications::CancelNotification(dailyNotificationId);
    if (!settings) return;
    const std::string term = settings->DailyNotification.Message(engine::Runtime::Current().RandomStream(RANDOM_STREAM));
    // An empty list is an authoring fault: no reminder then.
    if (term.empty()) {
        dailyNotificationId.reset();
        return;
    }
    dailyNotificationId =
        Notifications::SendNotification(Localization::GetTranslation(term), settings->DailyNotification.TimerInSeconds);
}

void NotificationManager::SendLevelNotification() {
    // A new level without an entry of its own still ends the reminder of the level before.
    Notifications::CancelNotification(levelNotificationId);
    const NotificationSettings::LevelNotification* entry =
        settings && world ? settings->ForLevel(world->ExperienceLevel) : nullptr;
    if (!entry) return;
    levelNotificationId = Notifications::SendNotification(Localization::GetTranslation(entry->Message), entry->TimerInSeconds);
}

void NotificationManager::OnSerializing() {
    // Without a world DropGoneJobs would find no job running and drop every entry, so the list is
    // left as it is.
    if (world) DropGoneJobs();
}

void NotificationManager::OnDeserialized() {
    // Entries that came back without a job have to go first, as the next step reads through Item1.
    std::erase_if(JobNotifications, [](const auto& entry) { return !entry || !entry->Item1; });
    for (const auto& entry : JobNotifications) entry->job = entry->Item1.get();
}

void NotificationManager::OnToggled(bool enabled) {
    // Nothing to do when switched off: Notifications::SetEnabled has cancelled everything before
    // it sends this signal.
    if (enabled) ScheduleAll();
}

void NotificationManager::OnJobStarted(Job* job) {
    // A new job where an old one was freed: the old entry is gone.
    Remove(job);
    const JobType* type = job->Type;
    const auto* fruit = dynamic_cast<const GrowFruitJobType*>(type);
    std::optional<std::string> text;
    if (fruit) {
        // Fruit that counts as grown once gets no further text; the mark is set at the end of this
        // method.
        if (fruit->IsGrownOnce()) return;
        text = FruitText(*fruit);
    } else if (dynamic_cast<const GrowJobType*>(type)) {
        const TreeType* tree = TreeGrownBy(type);
        if (!tree || tree->IsPlantedOnce()) return;
        text = Localization::GetTranslation(TREE_TEXT, "type", type->Title());
    } else {
        return;
    }
    // The entry is added even when no id comes back because notifications are off. Switching them
    // on while the job runs then lets ScheduleAll send the text for the time left.
    auto entry = std::make_shared<JobNotification>();
    entry->job = job;
    entry->Item2 = Notifications::SendNotification(*text, type->Duration());
    JobNotifications.push_back(std::move(entry));
    if (fruit) fruit->MarkAsGrown();
}

void NotificationManager::OnJobEnded(Job* job) { Remove(job); }

void NotificationManager::Remove(const Job* job) {
    // One match is enough, as OnJobStarted removes an entry for the same address before adding its
    // own.
    const auto found = std::find_if(JobNotifications.begin(), JobNotifications.end(),
                                    [job](const auto& entry) { return entry->job == job; });
    if (found == JobNotifications.end()) return;
    // Cancel before erasing, because the id is stored in the entry.
    Notifications::CancelNotification((*found)->Item2);
    JobNotifications.erase(found);
}

void NotificationManager::DropGoneJobs() {
    // The predicate also changes what it keeps: Item1 receives the running job's shared pointer.
    // Entries whose job is not found have their notification cancelled before they go.
    std::erase_if(JobNotifications, [this](const std::shared_ptr<JobNotification>& entry) {
        entry->Item1 = world ? RunningJob(*world, entry->job) : nullptr;
        if (entry->Item1) return false;
        Notifications::CancelNotification(entry->Item2);
        return true;
    });
}

void NotificationManager::Reschedule(JobNotification& entry) {
    // The old notification has to go before a new one is sent, or the player would get both.
    Notifications::CancelNotification(entry.Item2);
    const std::optional<std::string> text = KeptText(entry.Item1->Type);
    // Another kind of job keeps its old id, cancelled, as it was.
    if (!text) return;
    // Uses the time left rather than the full duration: 12.7 seconds left schedules 12.
    entry.Item2 = Notifications::SendNotification(*text, Notifications::WholeSeconds(entry.Item1->DurationLeft));
}

}  // namespace canopy
