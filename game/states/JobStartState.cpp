/*
 * Opens the start panel for the entity passed as parameter 1, whose view comes as parameter 0.
 * Activation stops early when the entity has no available job; otherwise it fills the panel,
 * connects its clicks and listens for world input. Handlers lock the weak entity each time before
 * using it, and leaving the state deselects the view.
 */
#include "game/states/JobStartState.h"

#include "engine/core/Log.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/states/StateHelper.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/panels/GenericJobStartScreen.h"
#include "game/views/EntityView.h"
#include "game/world/JobEntity.h"
#include "game/world/JobType.h"
#include "game/world/World.h"

namespace canopy {

void JobStartState::OnActivate() {
    view = Data.Get<EntityView*>(0);
    JobEntity* entity = Data.Get<JobEntity*>(1);
    // The lock yields an empty pointer when no shared_ptr owns the entity, and the handlers then
    // treat the entity as gone.
    jobEntity = entity ? std::dynamic_pointer_cast<JobEntity>(entity->weak_from_this().lock()) : nullptr;
    // Cleared before the early exit below, because OnDeactivate uses a null screen to recognise
    // that no panel was set up and there are no clicks to disconnect.
    jobStartScreen = nullptr;
    const JobType* available = entity ? entity->AvailableJob() : nullptr;
    if (!available) {
        engine::Log::Error("Jobable does not have any available job types");
        GetFSM()->GotoState<DefaultState>();
        return;
    }
    // Every job type uses the one generic panel.
    jobStartScreen = GenericJobStartScreen::Instance();
    if (jobStartScreen) {
        jobStartScreen->Setup(*entity);
        screenClicks += jobStartScreen->StartClickSignal().Connect(this, &JobStartState::OnStartClicked);
        screenClicks += jobStartScreen->BackClickSignal().Connect(this, &JobStartState::OnBackClicked);
        jobStartScreen->Show();
    }
    if (HardCurrencyScreen* screen = HardCurrencyScreen::Existing()) screen->Show();
    if (ExperienceScreen* screen = ExperienceScreen::Existing()) screen->Show();
    input.Listen([this] { ReturnToDefault(); }, [this] { OnCameraDragged(); });
    if (World::Exists()) World::Instance()->Progression.SetKey(available->JobVisitedProgressionKey());
}

void JobStartState::OnDeactivate() {
    if (EntityView* selected = view.Get()) selected->Deselect();
    if (!jobStartScreen) {
        input.Stop();
        return;
    }
    screenClicks.Reset();
    jobStartScreen->Hide();
    jobStartScreen = nullptr;
    if (HardCurrencyScreen* screen = HardCurrencyScreen::Existing()) screen->Hide();
    if (ExperienceScreen* screen = ExperienceScreen::Existing()) screen->Hide();
    input.Stop();
}

void JobStartState::OnStartClicked(const JobType* /*jobType*/) {
    const std::shared_ptr<JobEntity> entity = jobEntity.lock();
    if (!entity) return ReturnToDefault();
    // The click itself does not leave the state; that is left to the callback handed over here.
    StateHelper::TryStartJobOnEntity(*entity, [this] { ReturnToDefault(); });
}

void JobStartState::OnBackClicked() { ReturnToDefault(); }

void JobStartState::OnCameraDragged() {
    const std::shared_ptr<JobEntity> entity = jobEntity.lock();
    // An entity that is gone is treated like one out of view, since the panel has nothing left to
    // offer.
    if (!entity || PanelStateInput::IsOutOfView(entity->WorldPosition())) ReturnToDefault();
}

void JobStartState::ReturnToDefault() {
    if (IsActiveState()) GetFSM()->GotoState<DefaultState>();
}

}  // namespace canopy
