/*
 * Forwards calls on a handle to the playback its id names in the AudioSystem. The playback is
 * looked up afresh on each call, so copies of a handle act on the same playback and all turn
 * invalid together once it is erased. A handle only checks its system pointer for null, so the
 * system must outlive it.
 */
#include "engine/audio/AudioEventInstance.h"

#include "engine/audio/AudioEventDescription.h"
#include "engine/audio/AudioSystemState.h"

namespace engine {

AudioEventPlayback* AudioEventInstance::Playback() const { return system ? system->state->Find(id) : nullptr; }

bool AudioEventInstance::IsValid() const { return Playback() != nullptr; }

AudioResult AudioEventInstance::Start() {
    AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    system->NoteRequest(playback->Event().path);
    // The globals go in as well, because layer volumes depend on them from the first moment, not
    // just from the next Update.
    playback->Start(*system->backend, *system->state->random, system->state->globals);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Stop(AudioStopMode mode) {
    AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    playback->Stop(*system->backend, mode);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Release() {
    AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    // A playing event sounds on, and the handle still works until the entry is erased. After the
    // erase below, playback must not be used.
    playback->Release();
    // Never started or already silent: nothing is left to wait for.
    if (!playback->IsPlaying()) system->state->instances.erase(id);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Set3DPosition(const Vector3& position) {
    AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    playback->PlaceAt(position);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::Set3DPosition(const SceneObject& object) {
    AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    playback->Follow(object);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::SetParameterByName(const std::string& name, float value, bool ignoreSeekSpeed) {
    AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    AudioParameterSet::Entry* entry = playback->Parameters().Find(name);
    // An own parameter hides a global one of the same name. Falling through to the global changes
    // it for other events that read it too.
    if (!entry) entry = system->state->globals.Find(name);
    if (!entry) return AudioResult::ParameterNotFound;
    AudioParameterSet::Set(*entry, value, ignoreSeekSpeed);
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetParameterByName(const std::string& name, float& value) const {
    const AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    const AudioParameterSet::Entry* entry = playback->Parameters().Find(name);
    // The same search order as in SetParameterByName, so a value is read back from where it was
    // set.
    if (!entry) entry = system->state->globals.Find(name);
    if (!entry) return AudioResult::ParameterNotFound;
    value = entry->value;
    return AudioResult::Ok;
}

AudioResult AudioEventInstance::GetDescription(AudioEventDescription& description) const {
    const AudioEventPlayback* playback = Playback();
    if (!playback) return AudioResult::InvalidHandle;
    description = AudioEventDescription(playback->Event().path, playback->Event().parameters);
    return AudioResult::Ok;
}

// False for an invalid handle too; IsValid tells the two cases apart.
bool AudioEventInstance::IsPlaying() const {
    const AudioEventPlayback* playback = Playback();
    return playback && playback->IsPlaying();
}

}  // namespace engine
