/*
 * Drives the volume of one looping source. Setters for fades, mute and modifiers only store
 * values; Update, called with the elapsed time, combines them and writes the result to the source.
 * Pitch and playback position go to the source directly, and calls that need the source do nothing
 * once it is gone.
 */
#include "game/services/AudioLoop.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace canopy {
namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

AudioLoop::AudioLoop(std::string id, engine::AudioSource& source)
    : Id(std::move(id)), source(&source), rootMaxVolume(source.volume) {}

void AudioLoop::Update(float realSeconds) {
    engine::AudioSource* playing = source.Get();
    if (!playing) return;
    time += realSeconds;
    float volume = ModifiedVolume();
    if (fadeOutTime > 0.0f) {
        // With a volume of 0.8 and a 2 s fade, 1 s gives 0.4 and 2 s gives 0, which stops the
        // loop. A muted loop already has volume 0, so it stops on the first update of its
        // fade-out.
        volume = Lerp(volume, 0.0f, time / fadeOutTime);
        if (volume <= 0.0f) return Stop();
    } else if (fadeInTime > 0.0f) {
        // Because Lerp clamps, endVolume stays in force as a factor after the fade-in has
        // finished.
        volume *= Lerp(startVolume, endVolume, time / fadeInTime);
    }
    playing->SetVolume(volume);
}

float AudioLoop::ModifiedVolume() const {
    float volume = rootMaxVolume;
    for (const auto& [name, factor] : volumeModifiers) volume *= factor;
    return volume;
}

void AudioLoop::Fade(float from, float to, float seconds) {
    startVolume = from;
    endVolume = to;
    fadeInTime = seconds;
    CancelFadeOut();
    time = 0.0f;
}

void AudioLoop::FadeOut(float seconds) {
    time = 0.0f;
    fadeInTime = 0.0f;
    fadeOutTime = seconds;
}

void AudioLoop::Stop() {
    if (engine::AudioSource* playing = source.Get()) playing->Stop();
    Stopped = true;
}

void AudioLoop::Destroy() {
    if (engine::AudioSource* playing = source.Get()) engine::SceneObject::Destroy(&playing->GetSceneObject());
}

void AudioLoop::SetMute(bool muted) {
    if (muted == isMuted) return;
    isMuted = muted;
    SetVolumeModifier("mute", muted ? 0.0f : 1.0f);
}

void AudioLoop::SetVolumeModifier(const std::string& name, float factor) { volumeModifiers[name] = factor; }

void AudioLoop::SetPitch(float pitch) {
    if (engine::AudioSource* playing = source.Get()) playing->SetPitch(pitch);
}

void AudioLoop::SetTime(float seconds) {
    if (engine::AudioSource* playing = source.Get()) playing->SetTime(seconds);
}

float AudioLoop::GetTime() const {
    const engine::AudioSource* playing = source.Get();
    return playing ? playing->Time() : 0.0f;
}

}  // namespace canopy
