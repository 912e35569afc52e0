/*
 * Gives the runtime the names under which scene and resource files refer to classes. The engine's
 * component sets and two start-up components go into the component registry directly; the other
 * game types are left to one function for each area of the game, which receives the whole runtime.
 */
#include "game/core/startup/GameTypes.h"

#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiComponents.h"
#include "engine/video/VideoComponents.h"
#include "game/core/CoreTypes.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/startup/PlayVideoComponent.h"
#include "game/creatures/CreatureTypes.h"
#if CANOPY_DEBUG_TOOLS
#include "game/debug/DebugTypes.h"
#endif
#include "game/dialogs/DialogTypes.h"
#include "game/economy/EconomyTypes.h"
#include "game/goals/GoalTypes.h"
#include "game/raids/RaidModelTypes.h"
#include "game/save/SaveTypes.h"
#include "game/services/NotificationSettings.h"
#include "game/services/ServiceTypes.h"
#include "game/states/StateTypes.h"
#include "game/ui/UiTypes.h"
#include "game/views/ViewTypes.h"
#include "game/world/WorldTypes.h"

namespace canopy {

void RegisterGameTypes(engine::Runtime& runtime) {
    runtime.AssetTypes().Register<NotificationSettings>("NotificationSettings");
    // Taken by reference, so the engine's sets and the two components below land in the runtime's
    // own registry.
    engine::ComponentRegistry& components = runtime.Components();
    engine::RegisterPhysicsComponents(components);
    // Templates and scenes draw the world with them; the content check reads them too.
    engine::RegisterRenderComponents(components);
    engine::RegisterAudioComponents(components);
    engine::RegisterUiComponents(components);
    engine::RegisterVideoComponents(components);
    // The string is the registered name and is independent of the class name: renaming the class
    // leaves files valid, while changing the string cuts off files that use the old one.
    components.Register<GameInitializer>("GameInitializer");
    components.Register<PlayVideoComponent>("PlayVideoComponent");

    RegisterCoreTypes(runtime);
    RegisterWorldTypes(runtime);
    RegisterEconomyTypes(runtime);
    RegisterGoalTypes(runtime);
    RegisterRaidModelTypes(runtime);
    RegisterSaveTypes(runtime);
    RegisterServiceTypes(runtime);
    RegisterCreatureTypes(runtime);
    RegisterDialogTypes(runtime);
    RegisterViewTypes(runtime);
    RegisterUiTypes(runtime);
    RegisterStateTypes(runtime);
#if CANOPY_DEBUG_TOOLS
    // Stands under the same switch as its include above, so the two must be changed together.
    RegisterDebugTypes(runtime);
#endif
}

}  // namespace canopy
