/*
 * Pays a raid on activation and leaves by a timer, with no input from the player. The pending flag
 * guards the payment, so entering again for the same raid goes straight to idle. SpawnRewards pays
 * the items, then the experience, then tells the listeners, all before the completion key is set.
 */
#include "game/states/RaidCompleteState.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/RoutineHost.h"
#include "game/economy/Collectable.h"
#include "game/economy/ExperienceReward.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidRewardDraw.h"
#include "game/raids/RaidSignals.h"
#include "game/raids/RaidType.h"
#include "game/services/Analytics.h"
#include "game/states/RaidFlow.h"
#include "game/views/camera/CameraView.h"
#include "game/views/raids/RaidView.h"
#include "game/world/World.h"

namespace canopy {

// The model folders hold the signal, as the goals that hear it may not
// reach the states.
Signal<>& RaidCompleteState::RaidCompletedSignal = RaidSignals::RaidCompletedSignal;

void RaidCompleteState::OnActivate() {
    Raid* raid = Data.Get<Raid*>(0);
    if (!raid || !raid->HasPendingReward) return RaidFlow::GoIdle(*this);
    // Cleared before paying, so whatever the payment sets off already finds the reward as taken.
    raid->HasPendingReward = false;
    SpawnRewards(*raid);
    Analytics::Service().DispatchRaidCompleted(*raid);
    if (CameraView::Exists()) CameraView::Instance()->TweenZoom(1.0f);
    const engine::Handle<RaidCompleteState> self(this);
    RoutineHost::Delay(
        LEAVE_DELAY,
        [self] {
            // The timer runs on the global host and may fire after the player has moved on; the
            // handle and the active check keep it from pulling another state to idle.
            if (RaidCompleteState* state = self.Get(); state && state->IsActiveState()) RaidFlow::GoIdle(*state);
        },
        true);
    const RaidView* view = RaidView::FindView(raid);
    if (view && World::Exists()) World::Instance()->Progression.SetKey(view->SetKeyOnCompletion());
}

void RaidCompleteState::SpawnRewards(const Raid& raid) const {
    const CameraView* camera = CameraView::Exists() ? CameraView::Instance() : nullptr;
    // A raid without a type pays no items, but the experience and the signal still follow.
    if (raid.Type) {
        const engine::Vector3 rig = camera ? camera->GetSceneObject().WorldPosition() : engine::Vector3(0.0f);
        RaidFlow::Pay(RaidRewardDraw::Payout(raid.Type->Rewards, engine::Runtime::Current().GetRandom()), rig);
    }
    // The items appear at the rig itself, the experience at the point the camera looks at; without
    // a camera both fall back to the origin.
    const engine::Vector3 lookAt = camera ? camera->LookAtPosition() : engine::Vector3(0.0f);
    for (const auto& pickup : Collectable::CreateCollectables(std::make_shared<ExperienceReward>(EXPERIENCE), lookAt)) pickup->Collect(true);
    RaidCompletedSignal.Dispatch();
}

}  // namespace canopy
