#pragma once
// The panel of an exhausted static entity: its title and the time until it
// can be used again, as a countdown and a bar. Entities that recover with
// the rain count down to the next rain.
//
// Nodes below the screen: Panel, Panel/Title, Panel/ExhaustTime,
// Panel/ExhaustBar/Fill, Panel/CloseButton.

#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}

namespace canopy {

class AnimatedButton;
class StaticEntityView;
class World;

class StaticEntitySelectedScreen : public AbstractScreen<StaticEntitySelectedScreen> {
public:
    Signal<> BackClickSignal;

    void Setup(StaticEntityView& view);
    void Refresh() override { UpdateCountdown(); }

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override;

    // What the countdown shows: the text and the bar's fill.
    struct Countdown {
        std::string text;
        float fill = 0.0f;
    };
    static Countdown CountdownOf(const StaticEntityView& view, const World& world);

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override;

private:
    void UpdateCountdown();
    void OnCloseClicked() { BackClickSignal.Dispatch(); }

    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> exhaustTimeTextField;
    engine::Handle<engine::UiImage> fillerImage;
    engine::Handle<AnimatedButton> closeButton;
    engine::ConnectionGroup buttonClicks;
    engine::Handle<StaticEntityView> view;
};

}  // namespace canopy
