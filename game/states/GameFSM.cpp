/*
 * Finds the scene's machine on first use and keeps a handle to it for later calls, and starts the
 * machine in DefaultState.
 */
#include "game/states/GameFSM.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/states/DefaultState.h"

namespace canopy {

GameFSM* GameFSM::Instance() {
    if (GameFSM* cached = instance.Get()) return cached;
    GameFSM* found = engine::Runtime::Current().FindObjectOfType<GameFSM>();
    // A failed search leaves the handle empty, so the next call searches again.
    instance = engine::Handle<GameFSM>(found);
    return found;
}

void GameFSM::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "showLog", showLog);
}

void GameFSM::Begin() { GotoState<DefaultState>(); }

}  // namespace canopy
