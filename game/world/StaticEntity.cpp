#include "game/world/StaticEntity.h"

namespace canopy {

void StaticEntity::Tick(float /*elapsedTime*/) {}
void StaticEntity::ProcessRain(int /*elapsedRain*/) {}

}  // namespace canopy
