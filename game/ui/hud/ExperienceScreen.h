#pragma once
// The experience bar of the HUD: level, points over the level's need and a
// bar. Points of a flying experience pickup are held back until the icon
// arrives, then counted in one by one.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedWidget;

class ExperienceScreen : public AbstractScreen<ExperienceScreen> {
public:
    std::string soundpathCollectableCollected;

    std::string GetScreenName() const override { return "NONE"; }
    void TweenReward(engine::SceneObject* icon, int amount);
    void UpdateVisual();
    int TweeningAmount() const { return tweeningAmount; }
    // The bar's fill for shown over needed: within [0, 1]; full when the
    // level needs nothing (no table, or a zero need), never NaN.
    static float Fill(int shown, int needed);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

private:
    static engine::Routine Flight(engine::Handle<ExperienceScreen> self, engine::Handle<engine::SceneObject> icon,
                                  int amount);

    engine::Handle<engine::Text> levelTextField;
    engine::Handle<engine::Text> progressTextField;
    engine::Handle<engine::SceneObject> barImage;
    engine::Handle<engine::SceneObject> tweenTarget;
    engine::Handle<AnimatedWidget> widgetObject;
    int tweeningAmount = 0;
    bool isScreenOpened = false;
    bool wasEverShown = false;
};

}  // namespace canopy
