/*
 * Registers IAPLibrary as an asset type under that name, then hands the same runtime to the audio
 * layer and ambience registrations.
 */
#include "game/services/ServiceTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/services/AudioLayerTypes.h"
#include "game/services/IAPLibrary.h"
#include "game/services/ambience/AmbienceTypes.h"

namespace canopy {

void RegisterServiceTypes(engine::Runtime& runtime) {
    runtime.AssetTypes().Register<IAPLibrary>("IAPLibrary");
    RegisterAudioLayerTypes(runtime);
    RegisterAmbienceTypes(runtime);
}

}  // namespace canopy
