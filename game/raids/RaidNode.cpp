/*
 * Holds the units and the countdown of one raid node. SpawnScenario fills both from a scenario,
 * Tick updates them, and Reset replaces the units with those of a newly drawn scenario or the same
 * one. Whether the node is locked or active is not stored but worked out from its position and the
 * raid's ActiveIndex.
 */
#include "game/raids/RaidNode.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "game/core/IListExtension.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidChoices.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/world/World.h"

namespace canopy {

RaidNode::RaidNode(const RaidScenarioType* scenario) { SpawnScenario(scenario); }

void RaidNode::Tick(float elapsedTime) {
    for (const auto& unit : UnitEntities) unit->Tick(elapsedTime);
    // Time runs for the active node only; a waiting node keeps its full limit until its turn.
    if (IsActive()) TimeLeft -= elapsedTime;
}

void RaidNode::Reset() {
    // SpawnScenario appends to the list, so without this the old units would stay beside the new
    // ones.
    DestroyScenario();
    // Without its view (a raid on its own) the node keeps its scenario.
    const auto* scenarios = RaidChoices::ScenariosOf ? RaidChoices::ScenariosOf(*this) : nullptr;
    const RaidScenarioType* next =
        scenarios ? IListExtension::Random(*scenarios, engine::Runtime::Current().GetRandom()) : Scenario;
    SpawnScenario(next ? next : Scenario);
    // Sent last, so that listeners find the new units already in place.
    ScenarioResetSignal.Dispatch();
}

void RaidNode::SpawnScenario(const RaidScenarioType* scenario) {
    Scenario = scenario;
    // A null scenario adds no units and leaves TimeLeft as it was.
    if (!scenario) return;
    for (const RaidUnitEntityType* type : scenario->UnitTypes()) UnitEntities.push_back(std::make_shared<RaidUnitEntity>(type));
    TimeLeft = static_cast<float>(scenario->TimeLimit);
}

void RaidNode::DestroyScenario() {
    // The list is taken first: a unit's end may reach back into the node.
    const auto units = std::move(UnitEntities);
    UnitEntities.clear();
    for (const auto& unit : units) {
        // The job is cancelled while the unit is still intact, before Dispose ends it.
        if (unit->CurrentJob) unit->CancelJob();
        unit->Dispose();
    }
}

void RaidNode::RemoveUnitEntity(const RaidUnitEntity* unit) {
    UnitEntities.erase(std::remove_if(UnitEntities.begin(), UnitEntities.end(),
                                      [unit](const auto& held) { return held.get() == unit; }),
                       UnitEntities.end());
}

// Finds the owner by searching the world's raids and caches it for later calls. The cache is weak
// because the raid owns its nodes, and a strong reference back would keep both alive for ever.
canopy::Raid* RaidNode::Raid() const {
    if (const auto kept = raid.lock()) return kept.get();
    if (!World::Exists()) return nullptr;
    for (const auto& candidate : World::Instance()->Raids) {
        if (!candidate || candidate->GetIndexOfNode(this) < 0) continue;
        raid = candidate;
        return candidate.get();
    }
    return nullptr;
}

int RaidNode::IndexInRaid() const {
    const canopy::Raid* owner = Raid();
    return owner ? owner->GetIndexOfNode(this) : -1;
}

bool RaidNode::IsLocked() const {
    const canopy::Raid* owner = Raid();
    // With ActiveIndex 1, node 2 is locked, node 1 is active and node 0 is neither. An unstarted
    // raid, at -1, has all its nodes locked; without a raid a node is neither.
    return owner && owner->ActiveIndex < IndexInRaid();
}

bool RaidNode::IsActive() const {
    const canopy::Raid* owner = Raid();
    return owner && IndexInRaid() == owner->ActiveIndex;
}

bool RaidNode::AreAllUnitsBeaten() const {
    // True for a node without units, since all_of holds for an empty range.
    return std::all_of(UnitEntities.begin(), UnitEntities.end(), [](const auto& unit) { return unit->IsBeaten; });
}

}  // namespace canopy
