#pragma once
// One looped copy of a sound template that Audio::PlayLoop made: its volume
// is the template's volume times every named modifier, shaped by a fade-in
// or a fade-out over real time. A fade-out that reaches silence stops the
// loop, and Audio removes it in its next frame.

#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class AudioSource;
}

namespace canopy {

class AudioLoop {
public:
    AudioLoop(std::string id, engine::AudioSource& source);

    std::string Id;
    bool Stopped = false;

    // Real seconds; nothing once the copy is gone.
    void Update(float realSeconds);

    // A fade-in from startVolume to endVolume (factors of the volume); ends a fade-out.
    void Fade(float startVolume, float endVolume, float seconds);
    void FadeOut(float seconds);
    void CancelFadeOut() { fadeOutTime = -1.0f; }
    bool IsFadingOut() const { return fadeOutTime > 0.0f; }
    void Stop();
    // Destroys the copy's object.
    void Destroy();
    void SetMute(bool muted);
    void SetVolumeModifier(const std::string& name, float factor);
    void SetPitch(float pitch);
    void SetTime(float seconds);
    float GetTime() const;
    // Null once the copy is gone.
    engine::AudioSource* Source() const { return source.Get(); }

private:
    float ModifiedVolume() const;

    engine::Handle<engine::AudioSource> source;
    float rootMaxVolume = 1.0f;
    // fading in
    float startVolume = 1.0f;
    float endVolume = 1.0f;
    float fadeInTime = 0.0f;
    // -1: not fading out
    float fadeOutTime = -1.0f;
    // since the last fade began
    float time = 0.0f;
    bool isMuted = false;
    std::map<std::string, float> volumeModifiers;
};

}  // namespace canopy
