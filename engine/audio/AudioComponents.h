#pragma once
// Registers the engine's audio components under the names content uses to
// author them: "AudioSource", "AudioListener".

namespace engine {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
