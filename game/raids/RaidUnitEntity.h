#pragma once
// A raid opponent: a job entity that offers its type's clear job until that
// job completes, which beats it.

#include <memory>

#include "game/core/Signal.h"
#include "game/world/JobEntity.h"

namespace canopy {

class RaidNode;
class RaidUnitEntityType;

class RaidUnitEntity : public JobEntity {
public:
    explicit RaidUnitEntity(const canopy::RaidUnitEntityType* type);

    const JobType* AvailableJob() const override;
    void OnJobCompleted(const JobType* jobType) override;

    // The node of the world's raids that holds this unit; looked up once,
    // none while no raid of the world holds it.
    canopy::RaidNode* RaidNode() const;

    const canopy::RaidUnitEntityType* RaidEntityType = nullptr;
    bool IsBeaten = false;
    Signal<> BeatenSignal;

private:
    mutable std::weak_ptr<canopy::RaidNode> node;
};

}  // namespace canopy
