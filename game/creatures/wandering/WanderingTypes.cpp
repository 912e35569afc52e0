/*
 * Makes the wandering creatures' classes known to the runtime by name. Components and tuning
 * assets go into separate registries, and the strings are the keys under which the types are
 * looked up.
 */
#include "game/creatures/wandering/WanderingTypes.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/runtime/Runtime.h"
#include "game/creatures/wandering/AreaNavMeshView.h"
#include "game/creatures/wandering/BaseRndNavmeshAgent.h"
#include "game/creatures/wandering/DissolvingRndNavMeshAgent.h"
#include "game/creatures/wandering/FireflyAnimalComponent.h"
#include "game/creatures/wandering/InsectRndNavmeshBehaviourView.h"
#include "game/creatures/wandering/InsectsAnimalComponent.h"
#include "game/creatures/wandering/MammelRndNavmeshBehaviourView.h"
#include "game/creatures/wandering/RndNavmeshBehaviourSettings.h"

namespace canopy {

// Has to run before anything asks the runtime for one of these names.
void RegisterWanderingTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    // The two engine navigation types are registered along with the game's own.
    components.Register<engine::NavAgent>("NavAgent");
    components.Register<engine::NavMeshSurface>("NavMeshSurface");
    components.Register<AreaNavMeshView>("AreaNavMeshView");
    components.Register<BaseRndNavmeshAgent>("BaseRndNavmeshAgent");
    components.Register<DissolvingRndNavMeshAgent>("DissolvingRndNavMeshAgent");
    // The group views share a template base, which has no entry of its own; only the concrete
    // views are registered.
    components.Register<InsectRndNavmeshBehaviourView>("InsectRndNavmeshBehaviourView");
    components.Register<MammelRndNavmeshBehaviourView>("MammelRndNavmeshBehaviourView");
    components.Register<InsectsAnimalComponent>("InsectsAnimalComponent");
    components.Register<FireflyAnimalComponent>("FireflyAnimalComponent");

    // Settings are an asset and not a component, since a group and its agents share them.
    runtime.AssetTypes().Register<RndNavmeshBehaviourSettings>("RndNavmeshBehaviourSettings");
}

}  // namespace canopy
