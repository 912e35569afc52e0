/*
 * Enters the parts that the flock kinds share in the component registry: the grid manager, two
 * collider shapes and the landing point. The animal groups and their settings are registered
 * separately, by RegisterFlockKindTypes.
 */
#include "game/creatures/flocks/FlockTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/creatures/flocks/BoidBoxCollider.h"
#include "game/creatures/flocks/BoidLandingPoint.h"
#include "game/creatures/flocks/BoidSphereCollider.h"
#include "game/creatures/flocks/FlockGridManager.h"

namespace canopy {

void RegisterFlockTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<FlockGridManager>("FlockGridManager");
    components.Register<BoidBoxCollider>("BoidBoxCollider");
    components.Register<BoidSphereCollider>("BoidSphereCollider");
    components.Register<BoidLandingPoint>("BoidLandingPoint");
}

}  // namespace canopy
