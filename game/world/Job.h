#pragma once
// One running job: seconds left and a done flag, counted down by the world
// tick.

#include <vector>

#include "game/economy/ItemReward.h"

namespace canopy {

class JobEntity;
class JobType;

class Job {
public:
    // Announces the new job on the event bus, also for jobs read from a save.
    explicit Job(const JobType* type);

    // The first entity of the world whose current job this is; kept once found.
    JobEntity* GetJobEntity() const;
    // The fraction of the duration still to go; 0 for a job of no duration.
    float NormalizedDurationLeft() const;
    // The price of finishing now: the base price scaled by the time left.
    std::vector<ItemReward> SpeedUpRequirements() const;
    void SpeedUp() { DurationLeft = 0.0f; }
    void Tick(float elapsedTime);
    void PlayJobDoneSound();
    // The type's completion on the entity and the bus's JobCompletedSignal.
    void Complete(JobEntity& jobEntity);

    const JobType* Type;
    float DurationLeft;
    bool IsDone = false;
    // Complete has already run for this job (a job finished early for its
    // character's next job); collecting it later must not run it again.
    bool IsCompletedAtJobLevel = false;

private:
    mutable JobEntity* jobEntity = nullptr;
};

}  // namespace canopy
