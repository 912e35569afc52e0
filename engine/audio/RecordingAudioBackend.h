#pragma once
// Keeps every voice it was asked for, and what was done to it, for tests and
// for the sounds a scripted run reports. A voice plays until it is stopped or
// the test ends it (Finish), loop or not.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    struct Voice {
        AudioVoiceRequest request;
        bool playing = true;
        float volume = 1.0f;
        float pitch = 1.0f;
        Vector3 position{0.0f};
        float time = 0.0f;
    };

    VoiceId Play(const AudioVoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetPosition(VoiceId voice, const Vector3& position) override;
    float Time(VoiceId voice) const override;
    void SetTime(VoiceId voice, float seconds) override;
    void SetListener(const Vector3& position, const Quaternion& rotation) override;
    std::string Name() const override { return "record"; }

    // Ends a voice as if its clip had played through.
    void Finish(VoiceId voice);
    void FinishAll();
    // Null for a voice never played.
    const Voice* Find(VoiceId voice) const;
    // Every request, in order.
    const std::vector<AudioVoiceRequest>& Requests() const { return requests; }
    // The voices still playing.
    std::vector<VoiceId> Playing() const;
    const Vector3& ListenerPosition() const { return listenerPosition; }

private:
    Voice* Edit(VoiceId voice);

    VoiceId next = 1;
    std::map<VoiceId, Voice> voices;
    std::vector<AudioVoiceRequest> requests;
    Vector3 listenerPosition{0.0f};
};

}  // namespace engine
