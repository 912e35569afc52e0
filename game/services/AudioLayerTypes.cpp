/*
 * Binds four component classes to the text names under which the runtime's registry knows them.
 */
#include "game/services/AudioLayerTypes.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/services/Audio.h"
#include "game/services/AudioClipInstanceLimiter.h"
#include "game/services/AudioClipRandomizer.h"
#include "game/services/GlobalAudioController.h"

namespace canopy {

void RegisterAudioLayerTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    // Authored content refers to components by these strings, so renaming a class must leave its
    // string unchanged.
    components.Register<Audio>("Audio");
    components.Register<AudioClipInstanceLimiter>("AudioClipInstanceLimiter");
    components.Register<AudioClipRandomizer>("AudioClipRandomizer");
    components.Register<GlobalAudioController>("GlobalAudioController");
}

}  // namespace canopy
