/*
 * Counts one job down and prices finishing it early. Tick lowers the time left and at zero sets
 * the done flag and plays the sound, but pays nothing. Complete is a separate step, which
 * JobEntity::CompleteJob takes on collection unless it has already run.
 */
#include "game/world/Job.h"

#include <cmath>
#include <limits>

#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/core/startup/GameInitializer.h"
#include "game/services/AudioMiddleware.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Raised to the next whole number; an exact whole number stays.
int CeilToInt(float value) {
    const float raised = std::ceil(value);
    if (!std::isfinite(raised)) return raised > 0 ? std::numeric_limits<int>::max() : 0;
    // The largest int rounds up to 2147483648 as a float, so the test must include equality:
    // casting that value to int would be undefined.
    if (raised >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (raised <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(raised);
}

}  // namespace

// The type must not be null. The signal goes out from the constructor, before any entity holds the
// job, so GetJobEntity finds none for its listeners.
Job::Job(const JobType* type) : Type(type), DurationLeft(static_cast<float>(type->Duration())) {
    EventBus::JobStartedSignal.Dispatch(this);
}

JobEntity* Job::GetJobEntity() const {
    if (jobEntity || !World::Exists()) return jobEntity;
    for (JobEntity* entity : World::Instance()->Entities())
        if (entity->CurrentJob.get() == this) return jobEntity = entity;
    // A miss is not remembered, so the search runs again on the next call.
    return nullptr;
}

float Job::NormalizedDurationLeft() const {
    const int duration = Type->Duration();
    // A job of no duration has nothing left to go.
    return duration > 0 ? DurationLeft / static_cast<float>(duration) : 0.0f;
}

std::vector<ItemReward> Job::SpeedUpRequirements() const {
    std::vector<ItemReward> price;
    const float left = NormalizedDurationLeft();
    // Rounded up per item: a base price of 10 with 30 of 120 seconds left is 2.5 and costs 3.
    for (const ItemReward& pair : Type->BaseSpeedUpRequirements())
        price.emplace_back(pair.itemType, CeilToInt(left * static_cast<float>(pair.amount)), pair.Source);
    return price;
}

void Job::Tick(float elapsedTime) {
    if (IsDone) return;
    // Clamping yields exactly zero, which makes the equality test below reliable. SpeedUp only
    // zeroes the time; the next Tick marks the job done.
    DurationLeft = std::max(0.0f, DurationLeft - elapsedTime);
    if (DurationLeft == 0.0f) {
        IsDone = true;
        PlayJobDoneSound();
    }
}

void Job::PlayJobDoneSound() {
    // Jobs that end in the offline tick at start-up stay silent.
    if (!GameInitializer::IsGameLoaded()) return;
    const AssetReferences* references = AssetReferences::Instance();
    const std::string path = !Type->SoundpathJobDoneOverride.empty() ? Type->SoundpathJobDoneOverride
                             : Type->UseDefaultSounds() && references ? references->SoundpathJobDone
                                                                      : std::string();
    JobEntity* entity = GetJobEntity();
    AudioMiddleware::PlayOneShot(path, entity ? entity->WorldPosition() : engine::Vector3(0.0f));
}

void Job::Complete(JobEntity& entity) {
    DurationLeft = 0.0f;
    // Set before the type's completion and the signal, so code reached from either already sees
    // the job as completed.
    IsCompletedAtJobLevel = true;
    Type->OnJobCompleted(entity);
    EventBus::JobCompletedSignal.Dispatch(this);
}

}  // namespace canopy
