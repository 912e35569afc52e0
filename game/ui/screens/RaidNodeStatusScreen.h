#pragma once
// The running raid node's panel, floating over the node's icon target: the
// header and the description of the node's scenario view, and the time
// left as a countdown with a bar that fills as the time runs out. The close
// button becomes a signal for the node status state.
//
// Nodes below the screen, under "Panel/": Header, Info, CloseButton,
// Countdown/Text and Countdown/Bar/Fill (a filled image).

#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class RaidNode;
class RaidNodeView;

class RaidNodeStatusScreen : public AbstractScreen<RaidNodeStatusScreen> {
public:
    Signal<> BackClickSignal;

    void Setup(RaidNodeView& view);

    // How far the node's time has run: 1 - time left / the scenario's limit.
    static float FillOf(const RaidNode& node);

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;
    RaidNodeView* ShownView() const { return raidNodeView.Get(); }
    float Fill() const;
    std::string CountdownText() const;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnCloseButtonClicked() { BackClickSignal.Dispatch(); }

    engine::Handle<engine::SceneObject> screenTransform;
    engine::Handle<AnimatedButton> closeButton;
    engine::Handle<engine::Text> raidHeaderTextField;
    engine::Handle<engine::Text> raidInfoTextField;
    engine::Handle<engine::Text> countdownTextField;
    engine::Handle<engine::UiImage> fillerImage;
    engine::ConnectionGroup buttonClicks;
    engine::Handle<RaidNodeView> raidNodeView;
};

}  // namespace canopy
