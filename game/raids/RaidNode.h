#pragma once
// One link of a raid's chain: a scenario's opponents and the time left to
// beat them. Only the raid's active node counts its time down.

#include <memory>
#include <vector>

#include "game/core/Signal.h"

namespace canopy {

class Raid;
class RaidScenarioType;
class RaidUnitEntity;

class RaidNode {
public:
    // For the save: no scenario, no units.
    RaidNode() = default;
    explicit RaidNode(const RaidScenarioType* scenario);
    RaidNode(const RaidNode&) = delete;
    RaidNode& operator=(const RaidNode&) = delete;

    void Tick(float elapsedTime);
    // A fresh scenario from the node's view, with unbeaten units and full time.
    void Reset();
    // New units, one per active unit view of the scenario's template, and
    // the scenario's full time.
    void SpawnScenario(const RaidScenarioType* scenario);
    // Ends every unit (a running job is cancelled first, so its characters
    // are free again) and empties the list.
    void DestroyScenario();
    void RemoveUnitEntity(const RaidUnitEntity* unit);

    // The raid of the world whose nodes hold this node; looked up once, none
    // while no raid of the world holds it.
    canopy::Raid* Raid() const;
    // -1 when no raid of the world holds the node.
    int IndexInRaid() const;
    bool IsLocked() const;
    bool IsActive() const;
    bool HasFailed() const { return TimeLeft <= 0.0f; }
    // Every unit is beaten (true for a node without units).
    bool AreAllUnitsBeaten() const;

    const RaidScenarioType* Scenario = nullptr;
    std::vector<std::shared_ptr<RaidUnitEntity>> UnitEntities;
    float TimeLeft = 0.0f;
    Signal<> ScenarioResetSignal;

private:
    mutable std::weak_ptr<canopy::Raid> raid;
};

}  // namespace canopy
