#include "game/services/ServiceTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/services/AudioLayerTypes.h"
#include "game/services/IAPLibrary.h"

namespace canopy {

void RegisterServiceTypes(engine::Runtime& runtime) {
    runtime.AssetTypes().Register<IAPLibrary>("IAPLibrary");
    RegisterAudioLayerTypes(runtime);
}

}  // namespace canopy
