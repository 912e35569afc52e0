#pragma once
// The hard-currency (Suns) counter of the HUD. It shows what the inventory
// holds less the Suns still flying in as pickups: spending and gains that
// come without a flight (a purchase) show at once; a pickup's gain shows
// when its icon has flown into the counter, which then counts up in steps.
// Suns a popup is about to pay as pickups (a purchase's thanks) can be held
// back too, so they are not shown twice: at once, then again as they fly in.

#include <functional>
#include <string>

#include "engine/core/ConnectionGroup.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class AnimatedButton;

class HardCurrencyScreen : public AbstractScreen<HardCurrencyScreen> {
public:
    static constexpr float SUNCOUNTER_MAX_TWEENTIME = 2.0f;
    static constexpr float SUNCOUNTER_WAITTIME_INSECONDS = 0.02f;

    // What the add button opens after reporting, in place of the shop (tests).
    static inline std::function<void()> OpenShop;

    std::string soundpathCollectableCollected;

    std::string GetScreenName() const override { return "NONE"; }
    // Flies the icon into the counter, holding its amount back meanwhile,
    // then counts up to what is shown from then on.
    void TweenReward(engine::SceneObject* icon, int amount);
    // The amount per count-up step for a rise of difference (at least 1).
    static int CountStep(int difference);
    int ShownAmount() const;
    // Leaves amount out of the shown Suns until released.
    void HoldBack(int amount);
    void Release(int amount);

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnAddSunClicked();
    void OnInventoryChanged();
    void ShowAmount(int amount);
    // The inventory's Suns less those still flying in or held back.
    int TargetAmount() const;
    // The sun of the colour emoji font on the icon, where it can be drawn.
    void ShowSunGlyph();
    // Static: the screen may go while its flight runs on the routine host.
    static engine::Routine Flight(engine::Handle<HardCurrencyScreen> self, engine::Handle<engine::SceneObject> icon,
                                  int amount);

    engine::Handle<AnimatedButton> addSunButton;
    engine::Handle<engine::Text> sunAmount;
    engine::Handle<engine::SceneObject> tweenTarget;
    engine::ConnectionGroup connections;
    // Suns paid as pickups whose icons are still on their way.
    int flyingAmount = 0;
    int heldBackAmount = 0;
};

}  // namespace canopy
