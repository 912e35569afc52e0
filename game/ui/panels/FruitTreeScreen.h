#pragma once
// The panel of a grown tree that stores no water and is not the pioneer.

#include <string>

#include "game/ui/panels/TreeScreen.h"

namespace canopy {

class FruitTreeScreen : public TreeScreen<FruitTreeScreen> {
public:
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::FRUIT_TREE)); }
};

}  // namespace canopy
