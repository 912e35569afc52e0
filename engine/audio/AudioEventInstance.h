#pragma once
// One playing (or ready) copy of an authored sound event: a handle to an
// entry of its AudioSystem. A default handle, or one whose event was released,
// answers ERR_INVALID_HANDLE and does nothing.

#include <cstdint>
#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Math.h"

namespace engine {

class AudioSystem;
class AudioEventDescription;
class AudioEventPlayback;
class SceneObject;

class AudioEventInstance {
public:
    AudioEventInstance() = default;
    AudioEventInstance(AudioSystem* system, std::uint32_t id) : system(system), id(id) {}

    bool IsValid() const;
    AudioResult Start();
    AudioResult Stop(AudioStopMode mode);
    // Frees the instance once it has stopped (at once when it is not playing).
    AudioResult Release();
    AudioResult Set3DPosition(const Vector3& position);
    AudioResult Set3DPosition(const SceneObject& object);
    // The instance's own parameter first, else a global one of that name.
    AudioResult SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed = false);
    AudioResult GetParameterByName(const std::string& name, float& value) const;
    AudioResult GetDescription(AudioEventDescription& description) const;
    // Started and not yet stopped or faded out.
    bool IsPlaying() const;
    std::uint32_t Id() const { return id; }

private:
    // Null once released and freed, or for a default handle.
    AudioEventPlayback* Playback() const;

    AudioSystem* system = nullptr;
    std::uint32_t id = 0;
};

}  // namespace engine
