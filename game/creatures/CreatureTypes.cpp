/*
 * Enters the creature classes into the runtime's registries, each under a text name. Views,
 * character states, markers and the Maraja pieces go to the component registry, and AnimalType
 * goes to the asset registry. Spawning, flock, flock kind and wandering types are added by their
 * own functions, called from here with the same runtime. Nothing is kept between calls, so all the
 * results live in the runtime.
 */
#include "game/creatures/CreatureTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/creatures/AnimalFactsView.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/BezierSplineComponent.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/creatures/CharacterTargetComponent.h"
#include "game/creatures/CharacterView.h"
#include "game/creatures/CharacterViewDialogState.h"
#include "game/creatures/CharacterViewFSM.h"
#include "game/creatures/CharacterViewIdleState.h"
#include "game/creatures/CharacterViewJobState.h"
#include "game/creatures/CharacterViewTeleportToSpotState.h"
#include "game/creatures/CharacterViewWalkingState.h"
#include "game/creatures/MarajaAnimationListenerComponent.h"
#include "game/creatures/MarajaCoconutComponent.h"
#include "game/creatures/SpawnpointView.h"
#include "game/creatures/flocks/FlockKindTypes.h"
#include "game/creatures/flocks/FlockTypes.h"
#include "game/creatures/spawning/SpawningTypes.h"
#include "game/creatures/wandering/WanderingTypes.h"

namespace canopy {

void RegisterCreatureTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    // The string is the name that authored files use, separate from the C++ class name. Renaming a
    // class leaves its files working as long as the string stays; changing the string breaks the
    // files that use it.
    components.Register<CharacterView>("CharacterView");
    components.Register<CharacterViewFSM>("CharacterViewFSM");
    // The character states are registered like the other components, so a new state needs its line
    // here too.
    components.Register<CharacterViewIdleState>("CharacterViewIdleState");
    components.Register<CharacterViewJobState>("CharacterViewJobState");
    components.Register<CharacterViewDialogState>("CharacterViewDialogState");
    components.Register<CharacterViewTeleportToSpotState>("CharacterViewTeleportToSpotState");
    components.Register<CharacterViewWalkingState>("CharacterViewWalkingState");
    components.Register<BezierSplineComponent>("BezierSplineComponent");
    components.Register<CharacterSpotComponent>("CharacterSpotComponent");
    components.Register<CharacterTargetComponent>("CharacterTargetComponent");
    components.Register<SpawnpointView>("SpawnpointView");
    components.Register<MarajaAnimationListenerComponent>("MarajaAnimationListenerComponent");
    components.Register<MarajaCoconutComponent>("MarajaCoconutComponent");
    components.Register<AnimalFactsView>("AnimalFactsView");

    RegisterSpawningTypes(runtime);

    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    // An asset rather than a component, hence the other registry: it is loaded as data and not
    // attached to a scene object.
    assets.Register<AnimalType>("AnimalType");

    RegisterFlockTypes(runtime);
    RegisterFlockKindTypes(runtime);
    RegisterWanderingTypes(runtime);
}

}  // namespace canopy
