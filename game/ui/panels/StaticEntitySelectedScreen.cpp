/*
 * Shows how long an exhausted entity still has to wait, recomputed on each Update while the panel
 * is open. Setup stores the view and writes the title once; UpdateCountdown asks CountdownOf for
 * the text and bar fill and copies them to the nodes; LateUpdate keeps the panel beside the view's
 * job target. The view is held by handle and looked up again at each use, with a check for null.
 */
#include "game/ui/panels/StaticEntitySelectedScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/panels/PanelFill.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/views/StaticEntityView.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Each link from view to type may be null; a gap gives an empty title, and GetScreenName then ends
// in a bare underscore.
std::string TitleOf(const StaticEntityView* view) {
    const StaticEntity* entity = view ? view->GetStaticEntity() : nullptr;
    const StaticEntityType* type = entity ? entity->StaticEntityType() : nullptr;
    return type ? Localization::GetTranslation(type->Title) : std::string();
}

}  // namespace

std::string StaticEntitySelectedScreen::GetScreenName() const {
    return std::string(ToString(ScreenName::STATIC_ENTITY_SELECTED)) + "_" + TitleOf(view.Get());
}

// No entity gives an empty text and an empty bar, a type with RecoverOnRain is timed by the
// weather, and the rest, including an entity without a type, by its own timer. With 15 left of an
// ExhaustedTotalTime of 60 the bar stands at 1 - 15/60 = 0.75.
StaticEntitySelectedScreen::Countdown StaticEntitySelectedScreen::CountdownOf(const StaticEntityView& view,
                                                                              const World& world) {
    const StaticEntity* entity = view.GetStaticEntity();
    if (!entity) return {};
    const StaticEntityType* type = entity->StaticEntityType();
    if (type && type->RecoverOnRain) {
        // While it rains there is no wait to count, so a fixed text and a full bar take the
        // countdown's place.
        if (world.IsRaining()) return {Localization::GetTranslation("UI/Screen/Misc/Raining"), 1.0f};
        const float tillRain = world.GetSecondsTillRain();
        return {StringHelper::GetCountdownText(tillRain, 2, true), PanelFill(tillRain, World::DRY_DURATION)};
    }
    return {StringHelper::GetCountdownText(entity->ExhaustedTimer, 2, true),
            PanelFill(entity->ExhaustedTimer, entity->ExhaustedTotalTime)};
}

void StaticEntitySelectedScreen::BindNodes(engine::UiBinder& bind) {
    panel = bind.Node("Panel");
    titleTextField = bind.Get<engine::Text>("Panel/Title");
    exhaustTimeTextField = bind.Get<engine::Text>("Panel/ExhaustTime");
    fillerImage = bind.Get<engine::UiImage>("Panel/ExhaustBar/Fill");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
}

void StaticEntitySelectedScreen::Awake() {
    AbstractScreen<StaticEntitySelectedScreen>::Awake();
    if (AnimatedButton* button = closeButton.Get()) buttonClicks += button->OnClick.Connect(this, &StaticEntitySelectedScreen::OnCloseClicked);
}

void StaticEntitySelectedScreen::Setup(StaticEntityView& shown) {
    view = &shown;
    if (engine::Text* title = titleTextField.Get()) title->SetText(TitleOf(&shown));
    // Fills text and bar at once, since Update does so only while the panel is showing.
    UpdateCountdown();
}

void StaticEntitySelectedScreen::UpdateCountdown() {
    const StaticEntityView* shown = view.Get();
    if (!shown || !World::Exists()) return;
    const Countdown countdown = CountdownOf(*shown, *World::Instance());
    if (engine::Text* text = exhaustTimeTextField.Get()) text->SetText(countdown.text);
    if (engine::UiImage* fill = fillerImage.Get()) fill->SetFillAmount(countdown.fill);
}

void StaticEntitySelectedScreen::Update() {
    if (IsShowing()) UpdateCountdown();
}

void StaticEntitySelectedScreen::LateUpdate() {
    const auto* shown = view.Get();
    const engine::SceneObject* target = shown ? shown->JobTarget() : nullptr;
    if (IsShowing() && target && panel.Get()) PanelPlacement::Follow(GetSceneObject(), *panel.Get(), target->WorldPosition());
}

void StaticEntitySelectedScreen::OnShow() {
    if (engine::SceneObject* node = panel.Get()) node->SetActive(true);
}

void StaticEntitySelectedScreen::OnHide() {
    if (engine::SceneObject* node = panel.Get()) node->SetActive(false);
}

}  // namespace canopy
