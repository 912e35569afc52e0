/*
 * Runs the level-up celebration as a timed routine. OnShow displays the current level, locks the
 * background button and starts Reveal, which plays the sound, punches the emblem, raises the
 * number by one and at last unlocks the button. A click only goes out as CloseClickedSignal; the
 * screen does not hide itself. OnHide stops the routine wherever it stands.
 */
#include "game/ui/screens/LevelUpScreen.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/Localization.h"
#include "game/world/World.h"

namespace canopy {

namespace {

int CurrentLevel() {
    const auto& world = World::Instance();
    // Without a world the level counts as 1, so the reveal goes from 1 to 2.
    return world ? world->ExperienceLevel : 1;
}

}  // namespace

void LevelUpScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "levelUpSound", levelUpSound);
}

void LevelUpScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<engine::Button>("Background");
    levelText = bind.Get<engine::Text>("Emblem/Level");
    leafTransform = bind.Node("Emblem");
    if (engine::Text* title = bind.Get<engine::Text>("Title")) title->SetText(Localization::GetTranslation("UI/Screen/LevelUp/Title"));
    if (engine::Text* hint = bind.Get<engine::Text>("Continue"))
        hint->SetText(Localization::GetTranslation("UI/Screen/LevelUp/Continue"));
}

void LevelUpScreen::Awake() {
    AbstractScreen<LevelUpScreen>::Awake();
    if (engine::Button* button = backgroundButton.Get()) backgroundClick = button->onClick.Connect([this] { OnClicked(); });
}

void LevelUpScreen::OnDestroy() {
    AbstractScreen<LevelUpScreen>::OnDestroy();
    backgroundClick.Reset();
}

void LevelUpScreen::OnShow() {
    GetSceneObject().SetActive(true);
    // A reveal left running from an earlier show would raise the number and unlock the button too
    // early.
    StopRoutine(revealRoutine);
    revealRoutine = StartRoutine(Reveal());
    // Reveal waits before it touches the text, so the old level written here stands until the
    // raise.
    SetLevelText(CurrentLevel());
    if (engine::Button* button = backgroundButton.Get()) button->SetInteractable(false);
}

void LevelUpScreen::OnHide() {
    // Stopped so that no sound or unlock comes from a screen already hidden.
    StopRoutine(revealRoutine);
    GetSceneObject().SetActive(false);
}

std::string LevelUpScreen::LevelText() const {
    const engine::Text* text = levelText.Get();
    return text ? text->GetText() : std::string();
}

bool LevelUpScreen::CanClose() const {
    const engine::Button* button = backgroundButton.Get();
    return button && button->InteractableSelf();
}

void LevelUpScreen::SetLevelText(int level) {
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(level));
}

engine::Routine LevelUpScreen::Reveal() {
    // Counted from the show, the waits add up to the sound at 0.8 s, the punch and new number at
    // 0.9 s, and the unlocked button at 1.4 s.
    co_await engine::WaitForSeconds{REVEAL_DELAY};
    AudioMiddleware::PlayOneShot(levelUpSound, engine::Vector3(0.0f));
    co_await engine::WaitForSeconds{SOUND_LEAD};
    if (engine::SceneObject* leaf = leafTransform.Get())
        GetRuntime().Tweens().PunchScale(leaf, engine::Vector3(0.35f), 0.25f, 10, 1.0f);
    // The level is still the old one: the state applies it on close.
    SetLevelText(CurrentLevel() + 1);
    co_await engine::WaitForSeconds{CLOSE_DELAY};
    if (engine::Button* button = backgroundButton.Get()) button->SetInteractable(true);
}

}  // namespace canopy
