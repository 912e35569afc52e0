#include "game/states/StateTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/states/FindItemProducerState.h"
#include "game/states/LevelUpState.h"
#include "game/states/QuestRequirementLocationState.h"
#include "game/states/QuestState.h"
#include "game/states/QuestUnlockedState.h"

namespace canopy {

void RegisterStateTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<GameFSM>("GameFSM");
    components.Register<DefaultState>("DefaultState");
    components.Register<LevelUpState>("LevelUpState");
    components.Register<QuestState>("QuestState");
    components.Register<QuestUnlockedState>("QuestUnlockedState");
    components.Register<FindItemProducerState>("FindItemProducerState");
    components.Register<QuestRequirementLocationState>("QuestRequirementLocationState");
}

}  // namespace canopy
