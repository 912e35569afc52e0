/*
 * Fills the shared alert with one caller's texts and actions, and routes its buttons through
 * RunAndHide. Show stores everything before the base Show runs, because that asks for the category
 * and name. If the alert is already showing, the base returns early, so the contents change but no
 * new show is reported.
 */
#include "game/ui/screens/AlertScreen.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace canopy {

void AlertScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<AlertScreen>::BindNodes(bind);
    headerTextfield = bind.Get<engine::Text>("Panel/Header");
    descriptionTextfield = bind.Get<engine::Text>("Panel/Description");
    mainActionButton = bind.Get<AnimatedButton>("Panel/MainButton");
    mainActionTextfield = bind.Get<engine::Text>("Panel/MainButton/Label");
}

void AlertScreen::Awake() {
    AbstractPopup<AlertScreen>::Awake();
    if (AnimatedButton* button = mainActionButton.Get()) mainActionClick = button->OnClick.Connect(this, &AlertScreen::OnMainActionClicked);
}

void AlertScreen::OnDestroy() {
    AbstractPopup<AlertScreen>::OnDestroy();
    mainActionClick.Reset();
}

void AlertScreen::Show(ScreenCategory category, ScreenName name, const std::string& header,
                       const std::string& description, const std::string& mainActionText, Action main,
                       Action close) {
    screenCategory = category;
    screenName = name;
    if (engine::Text* text = headerTextfield.Get()) text->SetText(header);
    if (engine::Text* text = descriptionTextfield.Get()) text->SetText(description);
    if (engine::Text* text = mainActionTextfield.Get()) text->SetText(mainActionText);
    mainAction = std::move(main);
    closeAction = std::move(close);
    // An empty label means no main button, so a main action given with it cannot be reached by a
    // click.
    if (AnimatedButton* button = mainActionButton.Get()) button->GetSceneObject().SetActive(!mainActionText.empty());
    AbstractScreen<void>::Show();
}

void AlertScreen::CleanUp() {
    mainAction = nullptr;
    closeAction = nullptr;
}

void AlertScreen::OnShow() { GetSceneObject().SetActive(true); }

void AlertScreen::OnHide() {
    GetSceneObject().SetActive(false);
    // Hides that come from other code pass here too, so an old action is not kept after the alert
    // has gone.
    CleanUp();
}

void AlertScreen::RunAndHide(Action& slot) {
    Action action = std::exchange(slot, nullptr);
    CleanUp();
    Hide();
    // Runs after Hide: an action that opens another alert finds the showing flag cleared, so the
    // new Show goes through and is not closed by this Hide.
    if (action) action();
}

void AlertScreen::OnCloseButtonClicked() { RunAndHide(closeAction); }
void AlertScreen::OnBackgroundButtonClicked() { RunAndHide(closeAction); }
void AlertScreen::OnMainActionClicked() { RunAndHide(mainAction); }

}  // namespace canopy
