#pragma once
// The panel of a tree whose harvests are used up: its title, how many
// fruits it gave (when it grows fruit), close and clear. It follows the
// tree on the screen.
//
// Nodes: those of TreePanelFrame, Panel/Counter with Panel/Counter/Text,
// Panel/ClearButton.

#include <string>

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/panels/TreePanelFrame.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class Text;
}

namespace canopy {

class AnimatedButton;
class TreeType;

class RetireTreeScreen : public AbstractScreen<RetireTreeScreen> {
public:
    Signal<> BackClickSignal;
    Signal<> ClearClickSignal;

    void Setup(const TreeType& type, engine::SceneObject* target);
    const TreePanelFrame& Frame() const { return frame; }
    bool IsCounterShown() const;
    std::string CounterText() const;
    void OnClearClicked() { ClearClickSignal.Dispatch(); }

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return std::string(ToString(ScreenName::RETIRE_TREE)); }

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void LateUpdate() override;
    void OnShow() override;
    void OnHide() override { frame.SetActive(false); }

private:
    TreePanelFrame frame;
    engine::Handle<engine::SceneObject> counterContainer;
    engine::Handle<engine::Text> counterTextField;
    engine::Handle<AnimatedButton> clearButton;
    engine::ScopedConnection clearClick;
};

}  // namespace canopy
