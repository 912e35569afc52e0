/*
 * Ties three volume and four ambience components to the names under which scene files ask for
 * them. Those names are shared with the scene data, so changing a string here breaks every scene
 * that still uses the old one. The bases AudioVolume and AmbianceComponent are left out because
 * they are abstract.
 */
#include "game/services/ambience/AmbienceTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/services/ambience/AudioVolumeCompound.h"
#include "game/services/ambience/AudioVolumeCube.h"
#include "game/services/ambience/AudioVolumeSphere.h"
#include "game/services/ambience/EcoPointAmbiance.h"
#include "game/services/ambience/MainAmbiance.h"
#include "game/services/ambience/SimpleAmbiance.h"
#include "game/services/ambience/WaterAmbiance.h"

namespace canopy {

void RegisterAmbienceTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<AudioVolumeCube>("AudioVolumeCube");
    components.Register<AudioVolumeSphere>("AudioVolumeSphere");
    components.Register<AudioVolumeCompound>("AudioVolumeCompound");
    components.Register<WaterAmbiance>("WaterAmbiance");
    components.Register<MainAmbiance>("MainAmbiance");
    components.Register<SimpleAmbiance>("SimpleAmbiance");
    components.Register<EcoPointAmbiance>("EcoPointAmbiance");
}

}  // namespace canopy
