#pragma once
// One area of the world: its hex tiles and the grid entities standing on
// them.

#include <string>

namespace canopy {

class Forest {
public:
    virtual ~Forest() = default;

    // Ticks the area's grid entities from the last to the first: each with
    // Tick(elapsedTime), then ProcessRain(elapsedRain).
    virtual void Tick(float elapsedTime, int elapsedRain);

    // Matches the saved area with its view in the scene.
    std::string Guid;
};

}  // namespace canopy
