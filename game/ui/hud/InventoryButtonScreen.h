#pragma once
// The inventory button of the HUD, a screen of its own so that the watering
// state can show it without the rest of the HUD.

#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace canopy {

class AnimatedButton;

class InventoryButtonScreen : public AbstractScreen<InventoryButtonScreen> {
public:
    Signal<> InventoryClickedSignal;
    // Kept for the quest flow; nothing reads it.
    bool ShowQuestAdded = false;

    std::string GetScreenName() const override { return "NONE"; }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    void OnInventoryClicked() { InventoryClickedSignal.Dispatch(); }

    engine::Handle<AnimatedButton> inventoryButton;
    engine::ScopedConnection inventoryClick;
};

}  // namespace canopy
