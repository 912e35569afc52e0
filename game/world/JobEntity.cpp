/*
 * Takes a job from assignment to collection or cancellation. AssignJob shares the job with its
 * characters, plays the sound, schedules the notification and announces the start; Tick only
 * counts down, and a done job stays current until CompleteJob pays it out or CancelJob drops it.
 * Characters are looked up by type in the world each time, so binding and releasing must use the
 * same list of types.
 */
#include "game/world/JobEntity.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/Collectable.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/services/Notifications.h"
#include "game/world/Character.h"
#include "game/world/EntityType.h"
#include "game/world/IEntityLocator.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// The first world character of the type.
Character* FirstCharacterOf(const CharacterType* type) {
    if (!type || !World::Exists()) return nullptr;
    for (const auto& character : World::Instance()->Characters())
        if (character->Type == type) return character.get();
    return nullptr;
}

// The character types a job binds: its main character, then the additional ones.
std::vector<const CharacterType*> CharactersOf(const JobType& type) {
    std::vector<const CharacterType*> types;
    if (type.Character()) types.push_back(type.Character());
    for (const CharacterType* extra : type.AdditionalCharacters())
        if (extra) types.push_back(extra);
    return types;
}

void Play(const std::string& overridePath, bool useDefault, const std::string& defaultPath,
          const engine::Vector3& position) {
    // An override plays even if the job type declines the default sounds; with neither, nothing
    // plays.
    if (!overridePath.empty())
        AudioMiddleware::PlayOneShot(overridePath, position);
    else if (useDefault)
        AudioMiddleware::PlayOneShot(defaultPath, position);
}

}  // namespace

void JobEntity::Initialize() {
    Entity::Initialize();
    notificationToggles = EventBus::ToggleNotificationsSignal.Connect(this, &JobEntity::OnNotificationsToggled);
}

void JobEntity::Dispose() {
    // Disconnected before the base disposal, so a notification toggle during it can no longer
    // reach this entity.
    notificationToggles.Reset();
    Entity::Dispose();
}

void JobEntity::Tick(float elapsedTime) {
    if (CurrentJob && !CurrentJob->IsDone) CurrentJob->Tick(elapsedTime);
}

std::string JobEntity::Name() const {
    return EntityType ? Localization::GetTranslation(EntityType->Title) : std::string();
}

bool JobEntity::HasJobAvailable() const { return AvailableJob() != nullptr && CurrentJob == nullptr; }

void JobEntity::AssignJob(std::shared_ptr<Job> job) {
    // The job must not be null, as its type is read right away. A job already held is replaced
    // without releasing its characters.
    CurrentJob = std::move(job);
    const JobType& type = *CurrentJob->Type;
    for (const CharacterType* characterType : CharactersOf(type)) {
        // A type with no character in the world is skipped, and the job starts all the same.
        if (Character* character = FirstCharacterOf(characterType)) {
            character->Job = CurrentJob;
            character->JobAssignedSignal.Dispatch(CurrentJob.get());
        }
    }
    PlayJobAssignAudio();
    if (type.ShowNotificationOnComplete) {
        const auto id = Notifications::SendNotification(Localization::GetTranslation(type.NotificationText),
                                                        type.Duration());
        // Without an id the field becomes empty, which CancelNotification reads as nothing to
        // cancel.
        currentNotificationID = id.value_or("");
    }
    // The entity's own hook runs before outside listeners hear of the start.
    OnJobStarted(&type);
    JobStartSignal.Dispatch(CurrentJob.get());
}

void JobEntity::ReleaseCharactersFromJob() {
    if (!CurrentJob) return;
    for (const CharacterType* characterType : CharactersOf(*CurrentJob->Type)) {
        // The same first match that AssignJob bound, as long as the world's character order is
        // unchanged.
        Character* character = FirstCharacterOf(characterType);
        // A character that has moved on to another job keeps it.
        if (!character || character->Job != CurrentJob) continue;
        character->JobCompletedSignal.Dispatch();
        character->Job = nullptr;
    }
}

void JobEntity::CompleteJob() {
    if (!CurrentJob) return;
    // Completing an obstacle's job takes it out of its area, which may have
    // held it alone; it still announces the completion afterwards.
    const std::shared_ptr<Entity> keepAlive = weak_from_this().lock();
    // Keeps the job alive after CurrentJob is cleared below; its type, its completion and the
    // signal still need it.
    const std::shared_ptr<Job> job = CurrentJob;
    const JobType& type = *job->Type;
    // Releasing characters and playing the sound both read CurrentJob, so they must come before it
    // is cleared.
    ReleaseCharactersFromJob();
    PlayJobCompleteAudio();

    // The pickups of all rewards share one group and are collected together, once the last has
    // been created.
    auto group = std::make_shared<CollectableGroup>();
    const engine::Vector3 position = WorldPosition();
    for (const auto& reward : type.CreateRewards().Rewards()) Collectable::CreateCollectables(reward, position, group);
    group->Collect();

    Progression& progression = World::Instance()->Progression;
    // Keys are set before the completion and its signals, so listeners that check progression find
    // them in place.
    progression.SetKey(type.progressionKeyOnCompletion);
    for (const ProgressionKey& key : type.AdditionalProgressionKeysOnCompletion) progression.SetKey(key);
    if (type.InstantRainReward) World::Instance()->StartRain();

    // Cleared before the completion runs, so hooks and listeners see an entity that is free for
    // its next job.
    CurrentJob = nullptr;
    // A job finished early for its character's next job has had its
    // completion already; it only pays and announces here.
    if (!job->IsCompletedAtJobLevel) job->Complete(*this);
    JobCompleteSignal.Dispatch(job.get());
    CancelNotification();
}

void JobEntity::CancelJob() {
    // Must come before the move below, which empties CurrentJob and would leave no job whose
    // characters could be released.
    ReleaseCharactersFromJob();
    const std::shared_ptr<Job> job = std::move(CurrentJob);
    // Listeners find CurrentJob already null; the local pointer keeps the job alive for the call.
    if (job) EventBus::JobCancelledSignal.Dispatch(job.get());
    CancelNotification();
}

void JobEntity::CancelNotification() {
    if (currentNotificationID.empty()) return;
    Notifications::CancelNotification(currentNotificationID);
    currentNotificationID.clear();
}

// Needs a current job. Without asset references the default path is empty, while an override still
// works.
void JobEntity::PlayJobAssignAudio() {
    const JobType& type = *CurrentJob->Type;
    const AssetReferences* references = AssetReferences::Instance();
    Play(type.SoundpathJobAssignOverride, type.UseDefaultSounds(), references ? references->SoundpathJobAssign : "",
         WorldPosition());
}

void JobEntity::PlayJobCompleteAudio() {
    const JobType& type = *CurrentJob->Type;
    const AssetReferences* references = AssetReferences::Instance();
    Play(type.SoundpathJobCompleteOverride, type.UseDefaultSounds(),
         references ? references->SoundpathJobComplete : "", WorldPosition());
}

// Switching notifications on in the middle of a job schedules one for the time left, not the full
// duration: a 600-second job with 150 seconds to go uses 150. Switching them off does nothing
// here.
void JobEntity::OnNotificationsToggled(bool newValue) {
    if (!newValue || !CurrentJob || !CurrentJob->Type->ShowNotificationOnComplete) return;
    const auto id = Notifications::SendNotification(Localization::GetTranslation(CurrentJob->Type->NotificationText),
                                                    Notifications::WholeSeconds(CurrentJob->DurationLeft));
    currentNotificationID = id.value_or("");
}

engine::SceneObject* JobEntity::WorldTransform() const { return IEntityLocator::Current().JobTarget(this); }

engine::SceneObject* JobEntity::CharacterTargetTransform() const {
    return IEntityLocator::Current().CharacterJobTarget(this);
}

engine::Vector3 JobEntity::WorldPosition() const {
    // Without a view (a model on its own, as in tests) there is no place.
    if (!IEntityLocator::Current().HasView(this)) return engine::Vector3(0.0f);
    const engine::SceneObject* target = WorldTransform();
    return target ? target->WorldPosition() : engine::Vector3(0.0f);
}

}  // namespace canopy
