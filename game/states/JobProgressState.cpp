/*
 * Shows the running job of the entity view passed as parameter 0 and lets the player pay to finish
 * it. The job is kept from activation on, and the active update leaves once it is missing or done.
 * SpeedUp first compares the price with the inventory, then either offers the missing resources
 * and stays, or takes the price, sets the time left to zero and leaves. All exits go through
 * ReturnToDefault, which acts only while the state is active.
 */
#include "game/states/JobProgressState.h"

#include "game/economy/MonetizationHelper.h"
#include "game/services/Analytics.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/DebugOptions.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/panels/JobProgressScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/views/JobEntityView.h"
#include "game/world/Job.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {

void JobProgressState::OnActivate() {
    jobEntityView = Data.Get<JobEntityView*>(0);
    JobEntityView* view = jobEntityView.Get();
    JobEntity* entity = view ? view->GetJobEntity() : nullptr;
    // The state shares ownership, so the job stays readable even if the entity drops it. With no
    // view or entity the job is null, and the next active update leaves the state.
    job = entity ? entity->CurrentJob : nullptr;
    if (JobProgressScreen* screen = JobProgressScreen::Instance()) {
        if (view) screen->Setup(*view);
        screenClicks += screen->SpeedUpClickSignal.Connect(this, &JobProgressState::SpeedUp);
        screenClicks += screen->BackClickSignal.Connect(this, &JobProgressState::OnBackClicked);
        screen->Show();
    }
    if (HardCurrencyScreen* screen = HardCurrencyScreen::Existing()) screen->Show();
    if (ExperienceScreen* screen = ExperienceScreen::Existing()) screen->Show();
    input.Listen([this] { ReturnToDefault(); }, [this] { OnCameraDragged(); });
}

void JobProgressState::OnDeactivate() {
    if (JobProgressScreen* screen = JobProgressScreen::Instance()) screen->Hide();
    screenClicks.Reset();
    if (HardCurrencyScreen* screen = HardCurrencyScreen::Existing()) screen->Hide();
    if (ExperienceScreen* screen = ExperienceScreen::Existing()) screen->Hide();
    input.Stop();
}

void JobProgressState::OnActiveUpdate() {
    if (!job || job->IsDone) ReturnToDefault();
}

void JobProgressState::SpeedUp() {
    JobEntity* entity = job ? job->GetJobEntity() : nullptr;
    if (!entity || !World::Exists()) return;
    // Taken as a value up front because the popup's callback captures a copy, which may be used
    // after this call has returned.
    const engine::Vector3 position = entity->WorldPosition();
    const std::vector<ItemReward> price = job->SpeedUpRequirements();
    Inventory& inventory = World::Instance()->Inventory;
    const JobType* type = job->Type;
    // When the price is not covered, the method ends here with nothing spent and the job still
    // running. The FreeJobs option skips this branch, and Remove below is then still called with
    // the full price.
    if (!inventory.Contains(price) && !DebugOptions::FreeJobs()) {
        if (BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Existing()) {
            popup->Offer(
                "job speed up: " + type->Name(), Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/SpeedUp"),
                MonetizationHelper::GetMissingResources(price),
                [] {
                    if (JobProgressScreen* screen = JobProgressScreen::Instance()) screen->Refresh();
                },
                [position] {
                    if (LabelScreen* labels = LabelScreen::Instance())
                        labels->SpawnLabel(Localization::GetTranslation("UI/Label/NotEnoughResources"), position, true);
                });
        }
        return;
    }
    inventory.Remove(price, type->Source);
    job->DurationLeft = 0.0f;
    Analytics::Service().DispatchJobSpeeded(type);
    if (UIEffectsScreen* effects = UIEffectsScreen::Instance()) effects->PlayDropItemEffect(price, position);
    // Rewards that do not fit leave the job waiting, done at the next tick
    // and collected by a later tap.
    if (type->CreateRewards().IsCollectable() || type->Character()) {
        entity->CompleteJob();
        Analytics::Service().DispatchJobCompleted(type);
    }
    if (!type->SoundpathSpeedup.empty()) AudioMiddleware::PlayOneShot(type->SoundpathSpeedup, engine::Vector3(0.0f));
    ReturnToDefault();
}

void JobProgressState::OnBackClicked() { ReturnToDefault(); }

void JobProgressState::OnCameraDragged() {
    const JobEntityView* view = jobEntityView.Get();
    const engine::SceneObject* target = view ? view->JobTarget() : nullptr;
    // With no view or target there is no position to test, so a drag leaves the panel open.
    if (target && PanelStateInput::IsOutOfView(target->WorldPosition())) ReturnToDefault();
}

void JobProgressState::ReturnToDefault() {
    // Back, a tap, a drag and the finished job can each ask to leave; the check makes a request
    // that comes after the state has ended do nothing.
    if (IsActiveState()) GetFSM()->GotoState<DefaultState>();
}

}  // namespace canopy
