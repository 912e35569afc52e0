#pragma once
// Makes the sound components of the clip layer and the global mix known to
// the engine, so that scenes and templates can author them.

namespace engine {
class Runtime;
}

namespace canopy {

void RegisterAudioLayerTypes(engine::Runtime& runtime);

}  // namespace canopy
