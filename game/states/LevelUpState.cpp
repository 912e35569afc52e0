/*
 * Shows the level-up screen and applies the pending level increase when the player closes it. The
 * close handler processes the increase, reports it, dispatches the event and pays out the rewards,
 * then goes to DefaultState whether or not an increase was pending.
 */
#include "game/states/LevelUpState.h"

#include "game/core/EventBus.h"
#include "game/core/ScreenHelper.h"
#include "game/economy/Collectable.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/services/Analytics.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/world/World.h"

namespace canopy {

void LevelUpState::OnActivate() {
    if (LevelUpScreen* screen = LevelUpScreen::Instance()) {
        screen->Show();
        closeClick = screen->CloseClickedSignal.Connect(this, &LevelUpState::OnCloseClicked);
    }
}

void LevelUpState::OnDeactivate() {
    if (LevelUpScreen* screen = LevelUpScreen::Instance()) screen->Hide();
    closeClick.Reset();
}

void LevelUpState::OnCloseClicked() {
    const auto& world = World::Instance();
    // Only a pending level-up may be applied: a close without one changes nothing.
    if (world && world->PendingExperienceLevelIncrease > 0) {
        // Has to come before the reward loop, which looks up rewards by the world's
        // ExperienceLevel as it stands after this call.
        world->ProcessPendingExperienceLevelIncrease();
        Analytics::Service().DispatchExperienceLevelUp();
        EventBus::LeveledUpSignal.Dispatch();
        // Converted once, so all pickups of this level-up start from the same point.
        const engine::Vector3 position =
            ScreenHelper::ViewportToWorldPosition(engine::Vector2(REWARD_VIEWPORT_X, REWARD_VIEWPORT_Y));
        for (const auto& reward : ExperienceLibrary::RewardsForLevel(world->ExperienceLevel).Rewards())
            for (const auto& pickup : Collectable::CreateCollectables(reward, position)) pickup->Collect(false);
    }
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
