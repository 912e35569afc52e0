#pragma once
// The panel of a grown tree that stores rain water.

#include <string>

#include "game/ui/panels/TreeScreen.h"

namespace canopy {

class WaterTreeScreen : public TreeScreen<WaterTreeScreen> {
public:
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::WATER_TREE)); }
};

}  // namespace canopy
