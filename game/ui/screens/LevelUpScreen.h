#pragma once
// The celebration of a new level: the level number turns from the current
// level to the next one, and only then may the player close it. It changes
// nothing in the model; the level-up state applies the level on close.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/core/Signal.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

class LevelUpScreen : public AbstractScreen<LevelUpScreen> {
public:
    static constexpr float REVEAL_DELAY = 0.8f;
    static constexpr float SOUND_LEAD = 0.1f;
    static constexpr float CLOSE_DELAY = 0.5f;

    Signal<> CloseClickedSignal;
    std::string levelUpSound;

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return "LEVEL_UP"; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

    std::string LevelText() const;
    bool CanClose() const;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnClicked() { CloseClickedSignal.Dispatch(); }
    engine::Routine Reveal();
    void SetLevelText(int level);

    engine::Handle<engine::Button> backgroundButton;
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::SceneObject> leafTransform;
    engine::ScopedConnection backgroundClick;
    engine::RoutineHandle revealRoutine;
};

}  // namespace canopy
