#pragma once
// The engine's own simple sound layer beside the event layer: a component that
// plays one clip through the runtime's audio backend, at its object when
// spatial. Authored as "AudioSource" with the fields below. With playOnAwake
// it plays as soon as it is enabled (so a fresh copy plays at once) and it
// stops when disabled.

#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    // Relative to content/Audio/.
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    bool spatial = false;
    float minDistance = 10.0f;
    float maxDistance = 80.0f;

    void ReadFields(const nlohmann::json& fields, SceneReadContext& context) override;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float value);
    void SetPitch(float value);
    // A playing voice goes on from where it was, looped or not.
    void SetLoop(bool value);
    float Time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    VoiceId voice = 0;
};

}  // namespace engine
