/*
 * Scales by the ratio of default to current zoom distance, held within fixed bounds.
 */
#include "game/ui/worldicons/WorldIconScale.h"

#include <algorithm>

namespace canopy {

float WorldIconScale::At(float zoomDistance, float defaultZoomDistance) {
    // A distance of zero or less gives the authored size and keeps the division valid.
    if (zoomDistance <= 0.0f || defaultZoomDistance <= 0.0f) return 1.0f;
    // With a default of 20, a distance of 25 gives 0.8 and one of 10 gives 2, cut to 1.3.
    return std::clamp(defaultZoomDistance / zoomDistance, MIN_SCALE, MAX_SCALE);
}

}  // namespace canopy
