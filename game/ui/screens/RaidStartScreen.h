#pragma once
// The offer of an unstarted raid, floating over the raid's icon target:
// the raid type's requirements as cost tiles (owned over needed, red while
// short), its reward pool as tiles reading "?" (the amounts are drawn when
// the raid is paid), and the start and close buttons. The tiles are drawn
// at set-up and stay while the panel is open. Presses become signals for
// the raid start state.
//
// Nodes below the screen, under "Panel/": Title, Info, CloseButton,
// StartButton (with Label), Body/Costs with Header, Tiles/Tile (the cost
// tile template) and NoCost, Body/Rewards with Header and Tiles/Tile.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/FastContainer.h"
#include "game/ui/screens/AbstractScreen.h"
#include "game/ui/widgets/ImageTextWidget.h"

namespace engine {
class SceneObject;
}

namespace canopy {

class AnimatedButton;
class RaidView;

class RaidStartScreen : public AbstractScreen<RaidStartScreen> {
public:
    using TileContainer = Listwright::FastContainer<ImageTextWidget, ImageTextWidget::Data>;

    Signal<> StartClickedSignal;
    Signal<> BackClickSignal;

    void Setup(RaidView& view);

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;
    RaidView* ShownView() const { return raidView.Get(); }
    const std::vector<ImageTextWidget*>& CostTiles() const;
    const std::vector<ImageTextWidget*>& RewardTiles() const;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void DrawTiles();
    void OnStartClicked() { StartClickedSignal.Dispatch(); }
    void OnCloseButtonClicked() { BackClickSignal.Dispatch(); }

    engine::Handle<engine::SceneObject> screenTransform;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<AnimatedButton> startButton;
    engine::Handle<ImageTextWidget> costItemTemplate;
    engine::Handle<ImageTextWidget> rewardItemTemplate;
    engine::Handle<engine::SceneObject> noCostPlaceholder;
    std::unique_ptr<TileContainer> costContainer;
    std::unique_ptr<TileContainer> rewardsContainer;
    engine::ConnectionGroup buttonClicks;
    engine::Handle<RaidView> raidView;
};

}  // namespace canopy
