/*
 * Takes an unstarted raid from its start panel to its first node. A start click checks the
 * requirements and either goes on or offers the missing items; StartRaid then shows the type's
 * start dialog, and the end of that dialog pays, advances the raid and shows the first node's
 * line. The steps look the raid up again through the view handle, because the popup and the
 * dialogs let time pass between them.
 */
#include "game/states/RaidStartState.h"

#include <memory>
#include <string>
#include <vector>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/DialogEntry.h"
#include "game/economy/Inventory.h"
#include "game/economy/MonetizationHelper.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidType.h"
#include "game/services/Analytics.h"
#include "game/services/ItemSource.h"
#include "game/services/Localization.h"
#include "game/states/RaidFlow.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/RaidStartScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidScenarioView.h"
#include "game/views/raids/RaidView.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr float START_PANEL_OFFSET_Y = 100.0f;

// The static list gives a raid without a type something to return by reference, and reads as no
// requirements.
const std::vector<ItemReward>& RequirementsOf(const Raid& raid) {
    static const std::vector<ItemReward> none;
    return raid.Type ? raid.Type->Requirements : none;
}

}  // namespace

void RaidStartState::OnActivate() {
    raidView = Data.Get<RaidView*>(0);
    RaidView* view = raidView.Get();
    const Raid* raid = view ? view->Raid() : nullptr;
    // Only an unstarted raid is offered.
    if (!raid || raid->IsStarted()) return Leave();
    if (RaidStartScreen* screen = RaidStartScreen::Instance()) {
        screen->Setup(*view);
        screen->Show();
        listeners += screen->StartClickedSignal.Connect(this, &RaidStartState::OnStartClicked);
        listeners += screen->BackClickSignal.Connect(this, &RaidStartState::Leave);
    }
    RaidFlow::FocusCamera(view->WorldIconTarget(), engine::Vector2(0.0f, START_PANEL_OFFSET_Y));
    if (CameraView::Exists()) listeners += CameraView::Instance()->DraggedSignal.Connect(this, &RaidStartState::Leave);
}

void RaidStartState::OnDeactivate() {
    if (RaidStartScreen* screen = RaidStartScreen::Existing()) screen->Hide();
    listeners.Reset();
    // The dialog is hidden before startDialog is released below, as the dialog screen was handed
    // only a raw pointer to it.
    RaidFlow::HideDialog();
    RaidFlow::ReleaseCamera();
    startDialog.reset();
}

void RaidStartState::Leave() { RaidFlow::GoIdle(*this); }

void RaidStartState::OnStartClicked() {
    const RaidView* view = raidView.Get();
    const Raid* raid = view ? view->Raid() : nullptr;
    if (!raid || !World::Exists()) return;
    const std::vector<ItemReward>& requirements = RequirementsOf(*raid);
    if (World::Instance()->Inventory.Contains(requirements)) return StartRaid();
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Existing();
    // Two cases end in a label instead of an offer: the type does not allow buying, or there is no
    // popup.
    if (!raid->Type->CanBeSpeedUpWithHardCurrency || !popup) return NotEnoughLabel();
    // The popup may answer after this state is left, so its callbacks hold a handle instead of
    // this. A purchase starts the raid only while the state is still current; the label on refusal
    // needs the state only to exist.
    const engine::Handle<RaidStartState> self(this);
    popup->Offer(
        "raid start: " + raid->Type->Name(), Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/RaidStart"),
        MonetizationHelper::GetMissingResources(requirements),
        [self] {
            if (RaidStartState* state = self.Get(); state && state->IsActiveState()) state->StartRaid();
        },
        [self] {
            if (const RaidStartState* state = self.Get()) state->NotEnoughLabel();
        });
}

void RaidStartState::StartRaid() {
    const RaidView* view = raidView.Get();
    const Raid* raid = view ? view->Raid() : nullptr;
    if (!raid) return;
    if (RaidStartScreen* screen = RaidStartScreen::Existing()) screen->Hide();
    // Nothing is taken yet: the line may be left unread.
    const RaidType* type = raid->Type;
    // Dropping the old dialog first means an empty StartDialog passes null to ShowDialog, which
    // then runs OnRaidDialogCompleted at once.
    startDialog.reset();
    if (type && !type->StartDialog.empty())
        startDialog = std::make_shared<Dialog>(std::vector<std::shared_ptr<IDialogEntry>>{
            std::make_shared<DialogEntry>(Localization::GetTranslation(type->StartDialog), type->StartDialogCharacter)});
    RaidFlow::ShowDialog(startDialog.get(), *this, [this] { OnRaidDialogCompleted(); });
}

void RaidStartState::OnRaidDialogCompleted() {
    RaidView* view = raidView.Get();
    Raid* raid = view ? view->Raid() : nullptr;
    // A raid started by other means while the line was showing is not paid for or advanced again.
    if (!raid || raid->IsStarted() || !World::Exists()) return Leave();
    // Checked again: the inventory may have changed while the line was read.
    Inventory& inventory = World::Instance()->Inventory;
    const std::vector<ItemReward>& requirements = RequirementsOf(*raid);
    // If 5 of an item are required and only 4 are left by now, the label appears, the state is
    // left and nothing is removed.
    if (!inventory.Contains(requirements)) {
        NotEnoughLabel();
        return Leave();
    }
    inventory.Remove(requirements, ItemSource::Raid);
    Analytics::Service().DispatchRaidStarted(*raid);
    // ActiveNode is read only after this call, which moves the raid onto the node whose start line
    // is shown next.
    raid->Progress();
    const RaidNodeView* active = RaidNodeView::FindView(raid->ActiveNode());
    const RaidScenarioView* scenario = active ? active->ScenarioView() : nullptr;
    RaidFlow::ShowDialog(scenario ? scenario->StartDialog() : nullptr, *this, [this] { Leave(); });
}

// Serves the start click, the popup's refusal and the second inventory check. Without a view the
// label lands at the origin.
void RaidStartState::NotEnoughLabel() const {
    const RaidView* view = raidView.Get();
    if (LabelScreen* labels = LabelScreen::Existing())
        labels->SpawnLabel(Localization::GetTranslation("UI/Label/NotEnoughResources"),
                           RaidFlow::PositionOf(view ? view->WorldIconTarget() : nullptr), true);
}

}  // namespace canopy
