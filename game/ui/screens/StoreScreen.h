#pragma once
// A store's panel (the market stall, the trader's boat): the keeper's
// portrait, name and line, one tile per offer (named Slot0, Slot1, ... in
// the store's order), the coins held, and the time to the restock with the
// Suns that restocking now costs, counted down every frame. A tile, the
// restock button, the close button or the background raise a signal; the
// store state does the work.
//
// Nodes: Background and Panel/CloseButton (both close), Panel/Keeper/
// Portrait (with Glyph), Panel/Keeper/Title, Panel/Keeper/Speech,
// Panel/Slots with the hidden tile Panel/Slots/Slot (a StoreScreenItem),
// Panel/Coins/Amount, Panel/Restock/Timer and Panel/Restock/RefreshNow (an
// AnimatedButton) with its Price.

#include <memory>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/AnimatedButtonContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/screens/StoreScreenItem.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedButton;
class StoreEntity;

class StoreScreen : public AbstractScreen<StoreScreen> {
public:
    using SlotContainer = AnimatedButtonContainer<StoreScreenItem, std::shared_ptr<StoreItem>>;

    Signal<> RefreshNowClickedSignal;
    Signal<const StoreItem*> BuyItemClickedSignal;
    Signal<> CloseClickedSignal;

    void Show(StoreEntity& entity);
    using AbstractScreen<StoreScreen>::Show;
    void Refresh() override;
    StoreEntity* Entity() const { return storeEntity; }
    const std::vector<StoreScreenItem*>& SlotTiles() const;
    std::string CoinsText() const;
    std::string TimerText() const;
    std::string RefreshPriceText() const;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override;

private:
    void ShowKeeper();
    void OnBuyClicked(const std::shared_ptr<StoreItem>& offer);

    engine::Handle<engine::SceneObject> characterImage;
    engine::Handle<engine::Text> characterTitleTextField;
    engine::Handle<engine::Text> characterSpeechTextField;
    engine::Handle<engine::Text> coinsAmountText;
    engine::Handle<StoreScreenItem> storeScreenItemTemplate;
    engine::Handle<engine::Text> refreshTimerTextField;
    engine::Handle<engine::Text> refreshNowPrice;
    engine::Handle<AnimatedButton> refreshNowButton;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<AnimatedButton> backgroundButton;
    std::unique_ptr<SlotContainer> buttonContainer;
    StoreEntity* storeEntity = nullptr;
    // The store's, while shown; the buttons', always.
    engine::ConnectionGroup shownConnections;
    engine::ConnectionGroup buttonConnections;
};

}  // namespace canopy
