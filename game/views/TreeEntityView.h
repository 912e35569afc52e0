#pragma once
// The view of a planted tree.

#include "game/views/GridEntityView.h"

namespace canopy {

class TreeEntity;

class TreeEntityView : public GridEntityView {
public:
    TreeEntity* Tree() const;
};

}  // namespace canopy
