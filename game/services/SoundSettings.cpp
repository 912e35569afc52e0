/*
 * Maps each channel to a preference key and an audio parameter. Storing a switch and making it
 * heard are separate steps: Store touches the preference alone, Apply the audio alone, so a change
 * needs both, and ApplyStored brings the audio in line with the preferences.
 */
#include "game/services/SoundSettings.h"

#include "engine/prefs/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "game/services/AudioBusKeys.h"
#include "game/services/AudioMiddleware.h"

namespace canopy {

const char* SoundSettings::KeyOf(Channel channel) {
    switch (channel) {
        case Channel::Music: return MUSIC_KEY;
        case Channel::SFX: return SFX_KEY;
        case Channel::Ambience: return AMBIENCE_KEY;
    }
    // Reached only by a value outside the enum, which is treated as music.
    return MUSIC_KEY;
}

const char* SoundSettings::ParameterOf(Channel channel) {
    switch (channel) {
        case Channel::Music: return AudioBusKeys::MUSIC;
        case Channel::SFX: return AudioBusKeys::SFX;
        case Channel::Ambience: return AudioBusKeys::AMBIANCE;
    }
    return AudioBusKeys::MUSIC;
}

bool SoundSettings::IsOn(Channel channel) {
    return engine::Runtime::Current().Prefs().GetInt(KeyOf(channel), 1) == 1;
}

void SoundSettings::Store(Channel channel, bool on) { engine::Runtime::Current().Prefs().SetInt(KeyOf(channel), on ? 1 : 0); }

void SoundSettings::Apply(Channel channel, bool on) { AudioMiddleware::SetGlobalParameter(ParameterOf(channel), on ? 1.0f : 0.0f); }

void SoundSettings::ApplyStored() {
    for (Channel channel : CHANNELS) Apply(channel, IsOn(channel));
}

}  // namespace canopy
