/*
 * Keeps a floating panel in step with one raid node. Setup stores the view and writes the texts
 * that stay the same, while LateUpdate moves the panel and renews the countdown and the bar. The
 * view is held by a handle and fetched anew at each use, so an update without a view or node does
 * nothing. OnShow and OnHide switch the panel node and leave the screen's own object alone.
 */
#include "game/ui/screens/RaidNodeStatusScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/StringHelper.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/services/Localization.h"
#include "game/ui/panels/PanelPlacement.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidScenarioView.h"

namespace canopy {

namespace {

void SetText(const engine::Handle<engine::Text>& field, std::string text) {
    if (engine::Text* shown = field.Get()) shown->SetText(std::move(text));
}

}  // namespace

// When there is no view, node or scenario the name stops after the underscore.
std::string RaidNodeStatusScreen::GetScreenName() const {
    std::string name = std::string(ToString(ScreenName::RAID_STATUS)) + "_";
    const RaidNodeView* view = raidNodeView.Get();
    const RaidNode* node = view ? view->Node() : nullptr;
    if (node && node->Scenario) name += node->Scenario->Name();
    return name;
}

// With a limit of 60 and 45 left, the result is 1 - 45/60 = 0.25, a quarter filled. A missing
// scenario or a limit of zero or less gives a full bar and avoids dividing by zero.
float RaidNodeStatusScreen::FillOf(const RaidNode& node) {
    const int limit = node.Scenario ? node.Scenario->TimeLimit : 0;
    if (limit <= 0) return 1.0f;
    return 1.0f - node.TimeLeft / static_cast<float>(limit);
}

void RaidNodeStatusScreen::BindNodes(engine::UiBinder& bind) {
    screenTransform = bind.Node("Panel");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    raidHeaderTextField = bind.Get<engine::Text>("Panel/Header");
    raidInfoTextField = bind.Get<engine::Text>("Panel/Info");
    countdownTextField = bind.Get<engine::Text>("Panel/Countdown/Text");
    fillerImage = bind.Get<engine::UiImage>("Panel/Countdown/Bar/Fill");
}

void RaidNodeStatusScreen::Awake() {
    AbstractScreen<RaidNodeStatusScreen>::Awake();
    if (AnimatedButton* button = closeButton.Get())
        buttonClicks += button->OnClick.Connect(this, &RaidNodeStatusScreen::OnCloseButtonClicked);
}

void RaidNodeStatusScreen::Setup(RaidNodeView& view) {
    raidNodeView = &view;
    const RaidScenarioView* scenario = view.ScenarioView();
    // A view without a scenario writes empty texts, so the header and description of the node
    // shown before do not remain.
    SetText(raidHeaderTextField, scenario ? Localization::GetTranslation(scenario->Header) : std::string());
    SetText(raidInfoTextField, scenario ? Localization::GetTranslation(scenario->Info) : std::string());
    // Has an effect only if the screen is already showing, as when it switches to another node;
    // otherwise LateUpdate returns early and OnShow calls it again.
    LateUpdate();
}

// Reads the image as last drawn and does not compute from the node, so it can lag behind FillOf
// until the next update. Without an image it is 0.
float RaidNodeStatusScreen::Fill() const {
    const engine::UiImage* fill = fillerImage.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

std::string RaidNodeStatusScreen::CountdownText() const {
    const engine::Text* text = countdownTextField.Get();
    return text ? text->GetText() : std::string();
}

void RaidNodeStatusScreen::LateUpdate() {
    const RaidNodeView* view = raidNodeView.Get();
    const RaidNode* node = view ? view->Node() : nullptr;
    // A node can only come from a view, so once this test passes the view is not null either and
    // can be used below.
    if (!IsShowing() || !node) return;
    // Without an icon target the panel stays where it is, but the countdown and the bar are still
    // renewed.
    if (const engine::SceneObject* target = view->WorldIconTarget(); target && screenTransform.Get())
        PanelPlacement::Follow(GetSceneObject(), *screenTransform.Get(), target->WorldPosition());
    SetText(countdownTextField, StringHelper::GetCountdownText(node->TimeLeft, 2, true));
    if (engine::UiImage* fill = fillerImage.Get()) fill->SetFillAmount(FillOf(*node));
}

void RaidNodeStatusScreen::OnShow() {
    if (engine::SceneObject* panel = screenTransform.Get()) panel->SetActive(true);
    // Setup may have run while the screen was hidden, when its update was skipped, so one is asked
    // for here without waiting for the next frame.
    LateUpdate();
}

void RaidNodeStatusScreen::OnHide() {
    if (engine::SceneObject* panel = screenTransform.Get()) panel->SetActive(false);
}

}  // namespace canopy
