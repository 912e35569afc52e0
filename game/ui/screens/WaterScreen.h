#pragma once
// The small panel of the watering mode: how full the water can is, as
// "{occupied}/{capacity}" and a bar, and a button that offers a bigger can
// through the upgrade popup.
//
// Nodes: "Panel/Amount", "Panel/Bar/Fill", "Panel/UpgradeButton".

#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class Inventory;

class WaterScreen : public AbstractScreen<WaterScreen> {
public:
    // The can's fill as shown: the text and the bar (0 to 1).
    struct Fill {
        std::string text;
        float amount = 0.0f;
    };
    static Fill FillOf(const Inventory& inventory);

    void Refresh() override;
    void OnUpgradeClicked();
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::WATER)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void Update() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    engine::Handle<AnimatedButton> upgradeButton;
    engine::Handle<engine::Text> waterAmountText;
    engine::Handle<engine::UiImage> progressBarImageMask;
    engine::ScopedConnection upgradeClick;
};

}  // namespace canopy
