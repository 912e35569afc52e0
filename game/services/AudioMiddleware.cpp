/*
 * Forwards sound calls to the audio system of the current runtime, looked up afresh on each call,
 * so no pointer outlives a runtime change. When there is none, playback and parameter writes are
 * dropped, and reads give the fallback.
 */
#include "game/services/AudioMiddleware.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

engine::AudioSystem* AudioMiddleware::System() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    return runtime ? &runtime->Audio() : nullptr;
}

void AudioMiddleware::PlayOneShot(const std::string& eventPath, const engine::Vector3& position) {
    // Tested before the system lookup, so an unassigned sound costs nothing and never reaches the
    // event layer.
    if (eventPath.empty()) return;
    if (engine::AudioSystem* system = System()) system->PlayOneShot(eventPath, position);
}

void AudioMiddleware::PlayOneShotAttached(const std::string& eventPath, const engine::SceneObject& object) {
    if (eventPath.empty()) return;
    if (engine::AudioSystem* system = System()) system->PlayOneShotAttached(eventPath, object);
}

engine::AudioEventInstance AudioMiddleware::CreateInstance(const std::string& eventPath) {
    engine::AudioEventInstance instance;
    // The result is not checked here: callers get the instance in whatever state the system left
    // it, or default-made without a system.
    if (engine::AudioSystem* system = System()) system->CreateInstance(eventPath, instance);
    return instance;
}

void AudioMiddleware::SetGlobalParameter(const std::string& name, float value) {
    if (engine::AudioSystem* system = System()) system->SetParameterByName(name, value);
}

float AudioMiddleware::GlobalParameter(const std::string& name, float fallback) {
    engine::AudioSystem* system = System();
    return system ? system->GlobalParameter(name, fallback) : fallback;
}

}  // namespace canopy
