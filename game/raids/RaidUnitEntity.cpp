/*
 * Handles a raid opponent's job and its link back to its node. Completing a job marks the unit
 * beaten, after which AvailableJob offers nothing; RaidNode searches the world's raids for the
 * unit.
 */
#include "game/raids/RaidUnitEntity.h"

#include <algorithm>

#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidUnitEntityType.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {

RaidUnitEntity::RaidUnitEntity(const canopy::RaidUnitEntityType* type) : JobEntity(type), RaidEntityType(type) {}

const JobType* RaidUnitEntity::AvailableJob() const {
    if (IsBeaten || !RaidEntityType) return nullptr;
    return JobType::IfUnlocked(RaidEntityType->ClearJobType);
}

void RaidUnitEntity::OnJobCompleted(const JobType* jobType) {
    JobEntity::OnJobCompleted(jobType);
    // Set before the dispatch, so listeners already see the unit as beaten.
    IsBeaten = true;
    BeatenSignal.Dispatch();
}

canopy::RaidNode* RaidUnitEntity::RaidNode() const {
    // The weak pointer does not keep the node alive; once the node is gone, the search below runs
    // again.
    if (const auto kept = node.lock()) return kept.get();
    if (!World::Exists()) return nullptr;
    for (const auto& raid : World::Instance()->Raids) {
        if (!raid) continue;
        for (const auto& candidate : raid->Nodes()) {
            const auto& units = candidate->UnitEntities;
            const bool holds = std::any_of(units.begin(), units.end(), [this](const auto& unit) { return unit.get() == this; });
            if (!holds) continue;
            // Only a hit is kept, so a unit not yet in a raid is looked for again on the next
            // call.
            node = candidate;
            return candidate.get();
        }
    }
    return nullptr;
}

}  // namespace canopy
