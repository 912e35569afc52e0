#include "game/states/LevelUpState.h"

#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/world/World.h"

namespace canopy {

void LevelUpState::OnActivate() {
    if (World::Exists() && World::Instance()->PendingExperienceLevelIncrease > 0)
        World::Instance()->ProcessPendingExperienceLevelIncrease();
    GetFSM()->GotoState<DefaultState>();
}

}  // namespace canopy
