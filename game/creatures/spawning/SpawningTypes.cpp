/*
 * Fills the runtime's component registry with seven component classes, each under a string that
 * matches its class name. A class and its string are tied together here alone, so renaming a
 * string changes what data has to say to get that class.
 */
#include "game/creatures/spawning/SpawningTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/creatures/AnimalView.h"
#include "game/creatures/spawning/AnimalSpawnerView.h"
#include "game/creatures/spawning/IdleAnimalBehaviourView.h"
#include "game/creatures/spawning/JumpTreeAnimalBehaviourView.h"
#include "game/creatures/spawning/PathAnimalBehaviourView.h"
#include "game/creatures/spawning/TimelineAnimalBehaviourView.h"

namespace canopy {

void RegisterSpawningTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<AnimalView>("AnimalView");
    components.Register<AnimalSpawnerView>("AnimalSpawnerView");
    // The base class of the path and timeline variants below is registered under its own name too,
    // so it can be named directly.
    components.Register<AnimalBehaviourView>("AnimalBehaviourView");
    components.Register<IdleAnimalBehaviourView>("IdleAnimalBehaviourView");
    components.Register<JumpTreeAnimalBehaviourView>("JumpTreeAnimalBehaviourView");
    components.Register<PathAnimalBehaviourView>("PathAnimalBehaviourView");
    components.Register<TimelineAnimalBehaviourView>("TimelineAnimalBehaviourView");
}

}  // namespace canopy
