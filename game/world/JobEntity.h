#pragma once
// An entity that runs one timed job at a time: it binds the job's
// characters, plays the job sounds, schedules the job's notification, pays
// the rewards on completion and sets the job's progression keys.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ScopedConnection.h"
#include "game/core/Signal.h"
#include "game/world/Entity.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class Job;
class JobType;

class JobEntity : public Entity {
public:
    explicit JobEntity(const canopy::EntityType* type = nullptr) : Entity(type) {}
    void Initialize() override;
    void Dispose() override;
    void Tick(float elapsedTime) override;

    // The job this entity offers now, or none.
    virtual const JobType* AvailableJob() const { return nullptr; }
    // The translated title of the entity's type.
    virtual std::string Name() const;
    // A job is offered and none is running or waiting to be collected.
    bool HasJobAvailable() const;
    virtual void OnJobStarted(const JobType* /*jobType*/) {}
    virtual void OnJobCompleted(const JobType* /*jobType*/) {}

    void AssignJob(std::shared_ptr<Job> job);
    // Completes the current, finished job: pays, sets keys, announces.
    void CompleteJob();
    // Drops the current job without rewards.
    void CancelJob();
    void ReleaseCharactersFromJob();
    void PlayJobAssignAudio();
    void PlayJobCompleteAudio();
    void OnNotificationsToggled(bool newValue);

    // Where job icons and the camera aim and pickups appear: the job target
    // of the entity's view; none without a view.
    engine::SceneObject* WorldTransform() const;
    // Where characters stand to work.
    engine::SceneObject* CharacterTargetTransform() const;
    // The position of WorldTransform, or zero without a view.
    engine::Vector3 WorldPosition() const;

    Signal<Job*> JobStartSignal;
    Signal<Job*> JobCompleteSignal;
    std::shared_ptr<Job> CurrentJob;
    std::string currentNotificationID;

private:
    // Held by the entity: a world dropped without disposing its entities
    // leaves none of them on the bus.
    engine::ScopedConnection notificationToggles;
    void CancelNotification();
};

}  // namespace canopy
