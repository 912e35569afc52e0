#include "game/states/StateTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/states/LevelUpState.h"

namespace canopy {

void RegisterStateTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<GameFSM>("GameFSM");
    components.Register<DefaultState>("DefaultState");
    components.Register<LevelUpState>("LevelUpState");
}

}  // namespace canopy
