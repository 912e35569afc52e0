#pragma once
// Placeholder of the popup kept by the interface's owner: only what the
// interaction states call.

#include <functional>
#include <string>
#include <vector>

#include "game/economy/ItemReward.h"
#include "game/ui/AbstractPopup.h"

namespace canopy {

class BuyWithHardCurrencyScreen : public AbstractPopup<BuyWithHardCurrencyScreen> {
public:
    void Show(const std::string& /*shopOpenOrigin*/, const std::string& /*message*/, const std::vector<ItemReward>& /*resourcesNeeded*/,
              std::function<void()> /*mainAction*/, std::function<void()> /*closeAction*/) {
        AbstractScreen<>::Show();
    }
    std::string GetScreenName() const override { return "NONE"; }

protected:
    void OnShow() override {}
    void OnHide() override {}
};

}  // namespace canopy
