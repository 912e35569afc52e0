#pragma once
// Placeholder of the screen kept by the interface's owner: only what the
// interaction states call.


#include "game/ui/AbstractScreen.h"

namespace canopy {

class WorldIconScreen : public AbstractScreen<WorldIconScreen> {
public:
    void UpdateIconVisibilty(int /*mask*/) {}
    std::string GetScreenName() const override { return "NONE"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace canopy
