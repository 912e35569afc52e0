#pragma once
// A panel that offers a job on an entity and raises its start and back
// presses; the job-start state drives it.

#include "game/core/Signal.h"

namespace canopy {

class JobEntity;
class JobType;

class IJobStartScreen {
public:
    virtual ~IJobStartScreen() = default;
    virtual Signal<const JobType*>& StartClickSignal() = 0;
    virtual Signal<>& BackClickSignal() = 0;
    virtual void Setup(JobEntity& jobEntity) = 0;
    virtual void Setup(JobEntity& jobEntity, const JobType* forcedJobType) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Refresh() = 0;
};

}  // namespace canopy
