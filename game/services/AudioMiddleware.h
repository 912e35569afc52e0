#pragma once
// The game's way to the sound events of the runtime's event layer: one-shots
// by path at a world position or following an object, instances, and the
// global parameters (the volumes the settings switch). Without a runtime
// everything does nothing.

#include <string>

#include "engine/audio/AudioEventInstance.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSystem;
class SceneObject;
}  // namespace engine

namespace canopy {

class AudioMiddleware {
public:
    // Null without a runtime.
    static engine::AudioSystem* System();
    // An empty path plays nothing.
    static void PlayOneShot(const std::string& eventPath, const engine::Vector3& position);
    static void PlayOneShotAttached(const std::string& eventPath, const engine::SceneObject& object);
    // An invalid instance for an unknown path or without a runtime.
    static engine::AudioEventInstance CreateInstance(const std::string& eventPath);
    static void SetGlobalParameter(const std::string& name, float value);
    // The current value, else the fallback.
    static float GlobalParameter(const std::string& name, float fallback = 1.0f);
};

}  // namespace canopy
