#pragma once
// How large the world icons are drawn at a zoom: in step with the world
// around the default view (its zoom draws them at their authored size), so
// icons over neighbouring objects keep the gap between them when the player
// zooms, but never so small that they stop being readable nor so large that
// they cover the world.

namespace canopy {

class WorldIconScale {
public:
    WorldIconScale() = delete;

    static constexpr float MIN_SCALE = 0.8f;
    static constexpr float MAX_SCALE = 1.3f;

    // The scale at a zoom distance, for the zoom distance of the default view.
    static float At(float zoomDistance, float defaultZoomDistance);
};

}  // namespace canopy
