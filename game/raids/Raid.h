#pragma once
// A chain of timed nodes whose opponents characters clear by jobs.
//
// Not started (ActiveIndex -1) -> node k running -> node k beaten ->
// (Progress) node k+1 ... -> completed (ActiveIndex = node count), its
// reward due until the raid-complete flow pays it. When the active node's
// time runs out the raid has failed: it stops ticking, the running jobs of
// that node are cancelled once, and the fail flow resets it. A completed
// raid is renewed at a start-up on another local calendar date.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/Signal.h"

namespace canopy {

class RaidNode;
class RaidScenarioType;
class RaidType;

class Raid : public std::enable_shared_from_this<Raid> {
public:
    // For the save: not started, no nodes.
    Raid() = default;
    // A new, unstarted raid from its view's parts: the guid, each node's
    // scenarios in node order (a random one each), and the raid types (a
    // random one).
    Raid(std::string viewGuid, const std::vector<std::vector<const RaidScenarioType*>>& nodeScenarios,
         const std::vector<const RaidType*>& raidTypes);
    virtual ~Raid() = default;
    Raid(const Raid&) = delete;
    Raid& operator=(const Raid&) = delete;

    virtual void Tick(float elapsedTime);
    // The start, and the step after each beaten node; after the last node
    // the raid is completed and its reward due.
    void Progress();
    // Back to an unstarted raid with new scenarios and a new type, taken
    // from the linked views (RaidChoices). The reward due and the completion
    // date stay.
    void Reset();
    // Completed on another local calendar date than now.
    bool IsDueForRenewal(const engine::DateTime& now) const;

    RaidNode* GetNodeAtIndex(int index) const;
    int GetIndexOfNode(const RaidNode* node) const;
    void SetRaidType(const RaidType* type) { Type = type; }
    // Nothing to release: the nodes end with the raid.
    void Dispose() {}

    const std::vector<std::shared_ptr<RaidNode>>& Nodes() const { return nodes; }
    RaidNode* ActiveNode() const;
    bool IsStarted() const { return ActiveIndex >= 0; }
    bool IsCompleted() const { return ActiveIndex >= static_cast<int>(nodes.size()); }
    bool HasFailed() const;

    std::string ViewGuid;
    int ActiveIndex = -1;
    // Local date and time of the last node's completion; the zero date before.
    engine::DateTime CompletedDate;
    const RaidType* Type = nullptr;
    // Set at the completion, cleared when the reward is paid. Saved, so that
    // a quit between the two keeps the reward.
    bool HasPendingReward = false;
    Signal<> RaidStatusChanged;

private:
    friend class SaveContracts;

    void Complete();

    std::vector<std::shared_ptr<RaidNode>> nodes;
};

}  // namespace canopy
