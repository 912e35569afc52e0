/*
 * Settles a beaten raid node in two steps with a dialog between them. Activation pays the
 * scenario's rewards and shows its end dialog; when that ends, ProgressToNextNode advances the
 * raid, shows the next node's start dialog and goes idle. The node field carries over between the
 * steps and is replaced by the raid's new active node in the second.
 */
#include "game/states/RaidNodeCompleteState.h"

#include "game/dialogs/DialogComponent.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidSignals.h"
#include "game/services/Analytics.h"
#include "game/states/RaidFlow.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidScenarioView.h"

namespace canopy {

namespace {

// The model folders hold the signal, as the goals that hear it may not
// reach the states.
const RaidScenarioView* ScenarioViewOf(const RaidNode* node) {
    const RaidNodeView* view = node ? RaidNodeView::FindView(node) : nullptr;
    return view ? view->ScenarioView() : nullptr;
}

}  // namespace

// An alias, not a second signal: both names reach the same listeners.
Signal<>& RaidNodeCompleteState::RaidNodeCompletedSignal = RaidSignals::RaidNodeCompletedSignal;

void RaidNodeCompleteState::OnActivate() {
    node = Data.Get<RaidNode*>(0);
    if (!node || !node->Raid()) return RaidFlow::GoIdle(*this);
    const RaidNodeView* view = RaidNodeView::FindView(node);
    // Rewards do not depend on the view: without one they are still paid, at the origin.
    if (node->Scenario) RaidFlow::Pay(node->Scenario->Rewards, RaidFlow::PositionOf(view ? view->WorldIconTarget() : nullptr));
    Analytics::Service().DispatchRaidNodeSuccess(*node);
    const RaidScenarioView* scenario = view ? view->ScenarioView() : nullptr;
    RaidFlow::ShowDialog(scenario ? scenario->EndDialog() : nullptr, *this, [this] { ProgressToNextNode(); });
}

void RaidNodeCompleteState::ProgressToNextNode() {
    Raid* raid = node ? node->Raid() : nullptr;
    if (!raid) return RaidFlow::GoIdle(*this);
    raid->Progress();
    node = raid->ActiveNode();
    const RaidScenarioView* scenario = ScenarioViewOf(node);
    RaidFlow::ShowDialog(scenario ? scenario->StartDialog() : nullptr, *this, [this] { RaidFlow::GoIdle(*this); });
    // With no start dialog, GoIdle has already run when the listeners hear this.
    RaidNodeCompletedSignal.Dispatch();
}

void RaidNodeCompleteState::OnDeactivate() {
    RaidFlow::HideDialog();
    RaidFlow::ReleaseCamera();
}

}  // namespace canopy
