#pragma once
// The player's three sound switches: music, sound effects and ambience.
// Each is an integer preference, 1 on and 0 off; absent counts as on and
// anything but 1 as off. A switch reaches the audio as its global volume
// parameter, 1 or 0.

#include <array>

namespace canopy {

class SoundSettings {
public:
    enum class Channel { Music, SFX, Ambience };
    static constexpr std::array<Channel, 3> CHANNELS = {Channel::Music, Channel::SFX, Channel::Ambience};

    static constexpr const char* MUSIC_KEY = "Setting_Music_Active";
    static constexpr const char* SFX_KEY = "Setting_SFX_Active";
    static constexpr const char* AMBIENCE_KEY = "Setting_Ambience_Active";

    static const char* KeyOf(Channel channel);
    static const char* ParameterOf(Channel channel);

    static bool IsOn(Channel channel);
    static void Store(Channel channel, bool on);
    // Sets the channel's global volume parameter.
    static void Apply(Channel channel, bool on);
    // Every channel as stored.
    static void ApplyStored();
};

}  // namespace canopy
