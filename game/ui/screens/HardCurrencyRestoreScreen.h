#pragma once
// The notice that the Suns bought before came back to this world from the
// cloud record; its button hides it. Shown by the pending check's restore.
//
// Nodes: Panel/Button (an AnimatedButton).

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/AbstractScreen.h"

namespace canopy {

class AnimatedButton;

class HardCurrencyRestoreScreen : public AbstractScreen<HardCurrencyRestoreScreen> {
public:
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::HARD_CURRENCY_RESTORE)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override { buttonClick.Reset(); }
    void OnShow() override { GetSceneObject().SetActive(true); }
    void OnHide() override { GetSceneObject().SetActive(false); }

private:
    engine::Handle<AnimatedButton> button;
    engine::ScopedConnection buttonClick;
};

}  // namespace canopy
