#pragma once
// The view of a planting hole.

#include "game/views/GridEntityView.h"

namespace canopy {

class HoleEntityView : public GridEntityView {};

}  // namespace canopy
