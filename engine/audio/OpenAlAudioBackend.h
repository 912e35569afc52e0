#pragma once
// Sound through OpenAL Soft: each clip file is decoded once (VorbisClip) into
// a buffer kept for the run; voices play on a fixed pool of sources. When
// every source is taken, the oldest one-shot gives its source up; loops are
// never cut. Spatial voices fade by OpenAL's inverse distance, clamped
// between minDistance and maxDistance; the others sound at the listener.
// Only mono clips are placed in the world: OpenAL plays stereo ones as they are.
//
// No OpenAL type leaves engine/audio/OpenAlAudioBackend.cpp.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
public:
    // Voices heard at once, at most (fewer when the device offers fewer).
    static constexpr int MAX_SOURCES = 32;

    // Null, with the reason in error, when no device or context opens (a
    // machine without a sound card). An empty name opens the default output.
    static std::unique_ptr<OpenAlAudioBackend> Create(const std::string& deviceName, std::string& error);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    VoiceId Play(const AudioVoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetPosition(VoiceId voice, const Vector3& position) override;
    float Time(VoiceId voice) const override;
    void SetTime(VoiceId voice, float seconds) override;
    void SetListener(const Vector3& position, const Quaternion& rotation) override;
    void Update() override;
    std::string Name() const override { return "openal"; }

private:
    struct Device;
    explicit OpenAlAudioBackend(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device;
};

}  // namespace engine
