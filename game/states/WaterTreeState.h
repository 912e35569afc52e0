#pragma once
// The panel state of a grown tree that stores rain water.

#include "game/states/TreeState.h"
#include "game/ui/panels/WaterTreeScreen.h"

namespace canopy {

class WaterTreeState : public TreeState<WaterTreeScreen> {};

}  // namespace canopy
