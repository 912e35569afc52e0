#pragma once
// Placeholder of the screen kept by the interface's owner: only what the
// interaction states call.


#include "game/ui/AbstractScreen.h"

namespace canopy {

class HardCurrencyScreen : public AbstractScreen<HardCurrencyScreen> {
public:

    std::string GetScreenName() const override { return "NONE"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace canopy
