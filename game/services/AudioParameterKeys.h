#pragma once
// The names of the sound mix's global parameters that the game feeds, and of
// the eco point ambience's own parameter.

namespace canopy {

struct AudioParameterKeys {
    // 0 nearest to 1 farthest.
    static constexpr const char* GLOBAL_CAMERA_ZOOM_LEVEL = "sd_param_cameraZoomLevel";
    // 1 while it rains, else 0.
    static constexpr const char* GLOBAL_RAIN_LEVEL = "sd_param_rain";
    // 1 once the eco point's area is green, else 0.
    static constexpr const char* AREA_GREEN_LEVEL = "sd_param_greenLevel";
};

}  // namespace canopy
