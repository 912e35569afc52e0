#include "game/world/Forest.h"

namespace canopy {

void Forest::Tick(float /*elapsedTime*/, int /*elapsedRain*/) {}

}  // namespace canopy
