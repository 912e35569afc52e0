#pragma once
// The overlay shown while a store purchase is pending; it covers the game
// so nothing else is tapped meanwhile. Never reported to analytics.

#include "game/ui/screens/AbstractScreen.h"

namespace canopy {

class PendingScreen : public AbstractScreen<PendingScreen> {
public:
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::PENDING)); }

protected:
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }
};

}  // namespace canopy
