/*
 * Drives one backend voice from a component. Play turns the fields into a request and keeps the
 * voice id it gets, where 0 means no voice. The setters store their field for the next Play and
 * also pass it to the voice held now, while Update keeps a spatial voice at its object.
 */
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace engine {

void AudioSource::ReadFields(const nlohmann::json& fields, SceneReadContext& context) {
    context.Read(fields, "clip", clip);
    context.Read(fields, "volume", volume);
    context.Read(fields, "pitch", pitch);
    context.Read(fields, "loop", loop);
    context.Read(fields, "playOnAwake", playOnAwake);
    context.Read(fields, "spatial", spatial);
    context.Read(fields, "minDistance", minDistance);
    context.Read(fields, "maxDistance", maxDistance);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    AudioSystem& audio = GetRuntime().Audio();
    // The old voice goes first, so playing again restarts the clip instead of layering it, and an
    // empty clip just leaves silence.
    if (voice) audio.Backend().Stop(voice);
    voice = 0;
    if (clip.empty()) return;
    AudioVoiceRequest request;
    request.file = audio.AudioRoot() / clip;
    request.label = GetSceneObject().Name();
    request.loop = loop;
    request.volume = volume;
    request.pitch = pitch;
    request.spatial = spatial;
    request.position = GetSceneObject().WorldPosition();
    request.minDistance = minDistance;
    request.maxDistance = maxDistance;
    voice = audio.Backend().Play(request);
}

void AudioSource::Stop() {
    if (voice) GetRuntime().Audio().Backend().Stop(voice);
    voice = 0;
}

// The id is kept after a clip ends by itself, so the backend has to be asked as well.
bool AudioSource::IsPlaying() const { return voice && GetRuntime().Audio().Backend().IsPlaying(voice); }

void AudioSource::SetVolume(float value) {
    volume = value;
    if (voice) GetRuntime().Audio().Backend().SetVolume(voice, value);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    if (voice) GetRuntime().Audio().Backend().SetPitch(voice, value);
}

void AudioSource::SetLoop(bool value) {
    if (loop == value) return;
    loop = value;
    if (!IsPlaying()) return;
    // Looping is handed over in the play request, so the voice is replaced by a new one. The time
    // is read first, because Play stops the voice it is read from.
    const float seconds = Time();
    Play();
    SetTime(seconds);
}

float AudioSource::Time() const { return voice ? GetRuntime().Audio().Backend().Time(voice) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (voice) GetRuntime().Audio().Backend().SetTime(voice, seconds);
}

void AudioSource::Update() {
    if (voice && spatial) GetRuntime().Audio().Backend().SetPosition(voice, GetSceneObject().WorldPosition());
}

// Does nothing after OnDisable, as Stop has already set the voice to 0.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace engine
