#include "game/states/GameFSM.h"

#include "engine/core/Log.h"

namespace canopy {

void GameFSM::Begin() {
    begun = true;
    engine::Log::Info("GameFSM: entered DefaultState");
}

}  // namespace canopy
