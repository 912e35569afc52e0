#pragma once
// The panel state of a grown tree without water storage (not the pioneer).

#include "game/states/TreeState.h"
#include "game/ui/panels/FruitTreeScreen.h"

namespace canopy {

class FruitTreeState : public TreeState<FruitTreeScreen> {};

}  // namespace canopy
