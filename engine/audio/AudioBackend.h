#pragma once
// What plays sound on this device: voices of decoded clips, each with its
// volume, pitch and, when spatial, its place relative to one listener. The
// event layer (AudioSystem) and the audio sources drive it; the program picks
// one backend (OpenAL in the window, null headless, recording in tests).

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// 0 is no voice.
using VoiceId = std::uint32_t;

struct AudioVoiceRequest {
    // An Ogg Vorbis file.
    std::filesystem::path file;
    // Who asked (an event path, an audio source's object), for logs and recordings.
    std::string label;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    // Not spatial: heard as is, wherever the listener stands.
    bool spatial = false;
    Vector3 position{0.0f};
    // Full volume up to minDistance, fading to silence at maxDistance.
    float minDistance = 10.0f;
    float maxDistance = 80.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // 0 when the clip cannot be read (logged once per file).
    virtual VoiceId Play(const AudioVoiceRequest& request) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // False once stopped or played through; unknown voices do not play.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetPosition(VoiceId voice, const Vector3& position) = 0;
    // Seconds into the clip.
    virtual float Time(VoiceId voice) const = 0;
    virtual void SetTime(VoiceId voice, float seconds) = 0;
    virtual void SetListener(const Vector3& position, const Quaternion& rotation) = 0;
    // Once a frame: forgets voices that have ended.
    virtual void Update() {}
    // "openal", "null", "record".
    virtual std::string Name() const = 0;
};

}  // namespace engine
