#pragma once
// The global parameters that switch whole groups of sounds: 1 on, 0 off.

namespace canopy {

struct AudioBusKeys {
    static constexpr const char* MUSIC = "sd_param_global_volume_music";
    static constexpr const char* SFX = "sd_param_global_volume_sfx";
    static constexpr const char* AMBIANCE = "sd_param_global_volume_ambiance";
};

}  // namespace canopy
