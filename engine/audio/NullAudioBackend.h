#pragma once
// Silence for headless runs and CI: loops play until stopped, one-shots end
// at once, so what waits for a sound to end goes on.

#include <set>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    VoiceId Play(const AudioVoiceRequest& request) override;
    void Stop(VoiceId voice) override { loops.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return loops.count(voice) > 0; }
    void SetVolume(VoiceId, float) override {}
    void SetPitch(VoiceId, float) override {}
    void SetPosition(VoiceId, const Vector3&) override {}
    float Time(VoiceId) const override { return 0.0f; }
    void SetTime(VoiceId, float) override {}
    void SetListener(const Vector3&, const Quaternion&) override {}
    std::string Name() const override { return "null"; }

private:
    VoiceId next = 1;
    std::set<VoiceId> loops;
};

}  // namespace engine
