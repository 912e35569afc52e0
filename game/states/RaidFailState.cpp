#include "game/states/RaidFailState.h"

#include "game/dialogs/DialogComponent.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/services/Analytics.h"
#include "game/states/RaidFlow.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidScenarioView.h"
#include "game/views/raids/RaidView.h"

namespace canopy {

void RaidFailState::OnActivate() {
    RaidNodeView* view = Data.Get<RaidNodeView*>(0);
    RaidNode* node = view ? view->Node() : nullptr;
    Raid* raid = node ? node->Raid() : nullptr;
    // Only a failed raid is reset: a stale tap changes nothing.
    if (!raid || !raid->HasFailed()) return RaidFlow::GoIdle(*this);
    // Reported before the reset, so the event names the scenario that failed.
    Analytics::Service().DispatchRaidFailed(*node);
    raid->Reset();
    // The reset spawned a new scenario view: its line is the one said.
    const RaidScenarioView* scenario = view->ScenarioView();
    DialogComponent* line = scenario ? scenario->FailDialog() : nullptr;
    if (line) {
        const RaidView* raidView = RaidView::FindView(raid);
        RaidFlow::FocusCamera(raidView ? raidView->WorldIconTarget() : nullptr);
    }
    RaidFlow::ShowDialog(line, *this, [this] { RaidFlow::GoIdle(*this); });
}

void RaidFailState::OnDeactivate() { RaidFlow::HideDialog(); }

}  // namespace canopy
