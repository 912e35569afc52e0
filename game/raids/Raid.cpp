/*
 * Moves a raid along its nodes by one integer, ActiveIndex, from which the started, active and
 * completed states are derived. Tick runs the nodes and notices a failure, Progress steps onward,
 * and Complete records the date that IsDueForRenewal later compares. Reset returns to the
 * unstarted state and may draw a new type.
 */
#include "game/raids/Raid.h"

#include "engine/runtime/Runtime.h"
#include "game/core/IListExtension.h"
#include "game/raids/RaidChoices.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/world/World.h"

namespace canopy {
namespace {

engine::Random& Draws() { return engine::Runtime::Current().GetRandom(); }

}  // namespace

Raid::Raid(std::string viewGuid, const std::vector<std::vector<const RaidScenarioType*>>& nodeScenarios,
           const std::vector<const RaidType*>& raidTypes)
    : ViewGuid(std::move(viewGuid)) {
    // Builds one node for each inner list in the given order, because a node's position is what
    // ActiveIndex refers to.
    for (const auto& scenarios : nodeScenarios)
        nodes.push_back(std::make_shared<RaidNode>(IListExtension::Random(scenarios, Draws())));
    Type = IListExtension::Random(raidTypes, Draws());
}

void Raid::Tick(float elapsedTime) {
    if (!IsStarted() || IsCompleted() || HasFailed()) return;
    // Nodes that are waiting or beaten tick as well, so their units keep updating, but
    // RaidNode::Tick takes time off the active one only.
    for (const auto& node : nodes) node->Tick(elapsedTime);
    if (!HasFailed()) return;
    // Only this tick sees the failure: from now on the raid no longer ticks.
    for (const auto& unit : ActiveNode()->UnitEntities)
        if (unit->CurrentJob) unit->CancelJob();
}

void Raid::Progress() {
    // With three nodes, the step from -1 to 0 starts the raid and the step from 2 to 3 completes
    // it.
    ++ActiveIndex;
    // Listeners run before Complete, so during this dispatch the completion date and the reward
    // flag are not yet updated.
    RaidStatusChanged.Dispatch();
    if (IsCompleted()) Complete();
}

void Raid::Complete() {
    CompletedDate = World::Exists() ? World::Instance()->ServerDate() : engine::Runtime::Current().GetClock().LocalNow();
    HasPendingReward = true;
}

void Raid::Reset() {
    // Cleared before the nodes reset, so listeners to their reset signals already see an unstarted
    // raid.
    ActiveIndex = -1;
    for (const auto& node : nodes) node->Reset();
    const auto* types = RaidChoices::RaidTypesOf ? RaidChoices::RaidTypesOf(*this) : nullptr;
    if (const RaidType* next = types ? IListExtension::Random(*types, Draws()) : nullptr) Type = next;
}

bool Raid::IsDueForRenewal(const engine::DateTime& now) const {
    // The whole local calendar date counts: a raid done on the 5th renews on
    // the 6th and on the 5th of the next month alike.
    if (!IsCompleted()) return false;
    return CompletedDate.Year() != now.Year() || CompletedDate.Month() != now.Month() || CompletedDate.Day() != now.Day();
}

RaidNode* Raid::GetNodeAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(nodes.size())) return nullptr;
    return nodes[static_cast<std::size_t>(index)].get();
}

int Raid::GetIndexOfNode(const RaidNode* node) const {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].get() == node) return static_cast<int>(i);
    return -1;
}

// Also none after completion, when ActiveIndex equals the node count and is out of range;
// HasFailed is then false.
RaidNode* Raid::ActiveNode() const { return IsStarted() ? GetNodeAtIndex(ActiveIndex) : nullptr; }

bool Raid::HasFailed() const {
    const RaidNode* active = ActiveNode();
    return active && active->HasFailed();
}

}  // namespace canopy
