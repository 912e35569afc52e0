#include "game/raids/Raid.h"

namespace canopy {

void Raid::Tick(float /*elapsedTime*/) {}

}  // namespace canopy
