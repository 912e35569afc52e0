#pragma once
// The thanks after a purchase: the real trees its price plants and the
// Suns bought. The Suns are already in the inventory, held back from the HUD
// counter while the thanks show; collecting takes them out and pays them back
// as pickups that fly into the counter. The
// background, the close button and the collect button all collect (once
// per showing) and hide; hiding runs the close callback (the shop again).
//
// Nodes: Background, CloseButton, Panel/CollectButton, Panel/Trees,
// Panel/Reward (an ItemRewardItem); particle systems below play on show.

#include <functional>
#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/services/ProductID.h"
#include "game/ui/screens/AbstractPopup.h"

namespace engine {
class Text;
}

namespace canopy {

class ItemRewardItem;

class IAPThankScreen : public AbstractPopup<IAPThankScreen> {
public:
    using Callback = std::function<void()>;

    void Setup(ProductID product, Callback onClose);
    // Pays the shown Suns as pickups; a second call in one showing does nothing.
    void Collect();

    int ShownSuns() const { return suns; }
    bool RewardCollected() const { return rewardCollected; }
    std::string TreesText() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::NONE; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::SHOP)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;
    void OnCloseButtonClicked() override;
    void OnBackgroundButtonClicked() override { OnCloseButtonClicked(); }

private:
    engine::Handle<engine::Text> treesPlantedTextField;
    engine::Handle<ItemRewardItem> rewardItem;
    engine::Handle<AnimatedButton> collectButton;
    engine::ScopedConnection collectClick;
    void HoldBackFromCounter(int amount);
    void ReleaseFromCounter();

    int suns = 0;
    // What the HUD counter holds back for this showing.
    int heldBack = 0;
    bool rewardCollected = false;
    Callback onCloseCallback;
};

}  // namespace canopy
