/*
 * Plays one event as a set of backend voices, one per layer. Start draws the pitch and the clips
 * and opens the voices; after that, Update moves parameters, fade, position and volumes along and
 * stops everything once nothing sounds. While playing, the voice list runs parallel to the event's
 * layers.
 */
#include "engine/audio/AudioEventPlayback.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AudioEventPlayback::AudioEventPlayback(std::shared_ptr<const AudioEventDefinition> definition)
    : event(std::move(definition)) {
    for (const auto& parameter : event->parameters) parameters.Define(parameter);
}

void AudioEventPlayback::Start(AudioBackend& backend, Random& random, const AudioParameterSet& globals) {
    // Without this, a restart would leave the old voices sounding with their ids mixed into the
    // new list.
    StopVoices(backend);
    if (followed) position = followed->WorldPosition();
    // One pitch serves all layers. Equal bounds skip the draw and so leave the random sequence
    // untouched.
    const float pitch = event->minimumPitch < event->maximumPitch
                            ? random.Range(event->minimumPitch, event->maximumPitch)
                            : event->minimumPitch;
    for (const auto& layer : event->layers) {
        AudioVoiceRequest request;
        request.label = event->path;
        // Nobody can stop a released copy, so it plays its clip once even when the event loops.
        request.loop = event->loop && !released;
        request.pitch = pitch;
        request.spatial = event->spatial;
        request.position = position;
        request.minDistance = event->minDistance;
        request.maxDistance = event->maxDistance;
        request.volume = event->volume * LayerVolume(layer, globals);
        if (!layer.clips.empty())
            request.file = layer.clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(layer.clips.size())))];
        // A layer without a clip still gets a 0, because ApplyVolumes pairs voices[i] with
        // layers[i].
        voices.push_back(request.file.empty() ? 0 : backend.Play(request));
    }
    // A finished fade-out leaves fade at 0, which would make the next Update stop the new voices
    // at once.
    fade = 1.0f;
    fadingOut = false;
    playing = true;
}

void AudioEventPlayback::Stop(AudioBackend& backend, AudioStopMode mode) {
    if (!playing) return;
    // Requiring a fadeOut above 0 also keeps the division in Update from dividing by zero.
    if (mode == AudioStopMode::AllowFadeOut && event->fadeOut > 0.0f) {
        fadingOut = true;
        return;
    }
    StopVoices(backend);
}

void AudioEventPlayback::PlaceAt(const Vector3& point) {
    followed = nullptr;
    position = point;
}

void AudioEventPlayback::Follow(const SceneObject& object) {
    followed = &object;
    position = object.WorldPosition();
}

void AudioEventPlayback::Update(AudioBackend& backend, float realSeconds, const AudioParameterSet& globals) {
    // Comes before the playing check, so parameters also seek on an instance that is silent.
    parameters.Seek(realSeconds);
    if (!playing) return;
    // With fadeOut 2 and steps of 0.5 seconds, fade goes 0.75, 0.5, 0.25, 0, and the fourth Update
    // stops the voices.
    if (fadingOut) fade = std::max(0.0f, fade - realSeconds / event->fadeOut);
    if (fade <= 0.0f || !AnyVoicePlays(backend)) return StopVoices(backend);
    ApplyPosition(backend);
    ApplyVolumes(backend, globals);
}

float AudioEventPlayback::ParameterValue(const std::string& name, const AudioParameterSet& globals) const {
    const AudioParameterSet::Entry* entry = parameters.Find(name);
    if (!entry) entry = globals.Find(name);
    return entry ? entry->value : 0.0f;
}

float AudioEventPlayback::LayerVolume(const AudioLayerDefinition& layer, const AudioParameterSet& globals) const {
    float volume = layer.volume;
    if (!layer.busParameter.empty()) {
        const AudioParameterSet::Entry* bus = globals.Find(layer.busParameter);
        volume *= bus ? std::clamp(bus->value, 0.0f, 1.0f) : 1.0f;
    }
    // With layer volume 0.8, bus 0.5 and a volumeBy value of 0.25 the result is 0.1, or 0.3 when
    // inverted.
    if (!layer.volumeBy.empty()) {
        const float scale = std::clamp(ParameterValue(layer.volumeBy, globals), 0.0f, 1.0f);
        volume *= layer.invert ? 1.0f - scale : scale;
    }
    return volume;
}

void AudioEventPlayback::ApplyVolumes(AudioBackend& backend, const AudioParameterSet& globals) {
    for (std::size_t i = 0; i < voices.size(); ++i)
        if (voices[i] != 0) backend.SetVolume(voices[i], event->volume * LayerVolume(event->layers[i], globals) * fade);
}

void AudioEventPlayback::ApplyPosition(AudioBackend& backend) {
    if (followed) position = followed->WorldPosition();
    if (!event->spatial) return;
    for (const VoiceId voice : voices)
        if (voice != 0) backend.SetPosition(voice, position);
}

void AudioEventPlayback::StopVoices(AudioBackend& backend) {
    for (const VoiceId voice : voices)
        if (voice != 0) backend.Stop(voice);
    voices.clear();
    playing = false;
    fadingOut = false;
}

bool AudioEventPlayback::AnyVoicePlays(const AudioBackend& backend) const {
    return std::any_of(voices.begin(), voices.end(), [&](VoiceId voice) { return backend.IsPlaying(voice); });
}

}  // namespace engine
