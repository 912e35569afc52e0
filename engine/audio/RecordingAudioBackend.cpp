/*
 * Plays no sound: Play files the request and opens a Voice under a fresh id, and the other voice
 * calls read or change that entry through Find and Edit. Entries are never erased, so a stopped
 * voice can still be looked up and changed. A call with an unknown id changes nothing.
 */
#include "engine/audio/RecordingAudioBackend.h"

namespace engine {

// Ids count up from next, which starts at 1. The live volume, pitch and position begin as the
// request's; later setters move them and leave the stored request as it was asked.
VoiceId RecordingAudioBackend::Play(const AudioVoiceRequest& request) {
    requests.push_back(request);
    const VoiceId voice = next++;
    Voice& played = voices[voice];
    played.request = request;
    played.volume = request.volume;
    played.pitch = request.pitch;
    played.position = request.position;
    return voice;
}

RecordingAudioBackend::Voice* RecordingAudioBackend::Edit(VoiceId voice) {
    const auto found = voices.find(voice);
    return found == voices.end() ? nullptr : &found->second;
}

const RecordingAudioBackend::Voice* RecordingAudioBackend::Find(VoiceId voice) const {
    const auto found = voices.find(voice);
    return found == voices.end() ? nullptr : &found->second;
}

void RecordingAudioBackend::Stop(VoiceId voice) { Finish(voice); }

void RecordingAudioBackend::Finish(VoiceId voice) {
    if (Voice* v = Edit(voice)) v->playing = false;
}

void RecordingAudioBackend::FinishAll() {
    for (auto& entry : voices) entry.second.playing = false;
}

bool RecordingAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->playing;
}

void RecordingAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Edit(voice)) v->volume = volume;
}

void RecordingAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Edit(voice)) v->pitch = pitch;
}

void RecordingAudioBackend::SetPosition(VoiceId voice, const Vector3& position) {
    if (Voice* v = Edit(voice)) v->position = position;
}

// Moves only when SetTime writes it, since no clock runs here; an unknown voice reads 0.
float RecordingAudioBackend::Time(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->time : 0.0f;
}

void RecordingAudioBackend::SetTime(VoiceId voice, float seconds) {
    if (Voice* v = Edit(voice)) v->time = seconds;
}

void RecordingAudioBackend::SetListener(const Vector3& position, const Quaternion&) {
    listenerPosition = position;
}

// The map is walked in id order, so the oldest voice comes first.
std::vector<VoiceId> RecordingAudioBackend::Playing() const {
    std::vector<VoiceId> playing;
    for (const auto& [id, voice] : voices)
        if (voice.playing) playing.push_back(id);
    return playing;
}

}  // namespace engine
