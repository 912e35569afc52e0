/*
 * Keeps one entry per language in buttonsData and shows them as buttons through the container.
 * UpdateButtons is the path to the display: Awake, OnShow and a press on a language go through it,
 * and it marks the entry whose name equals the current language. A press sets the language before
 * it refreshes, so the mark follows the new choice.
 */
#include "game/ui/screens/LanguagesScreen.h"

#include "game/services/Localization.h"

namespace canopy {

void LanguagesScreen::BindNodes(engine::UiBinder& bind) {
    AbstractPopup<LanguagesScreen>::BindNodes(bind);
    itemTemplate = bind.Get<LanguageButtonItem>("Panel/Languages/Item");
}

void LanguagesScreen::Awake() {
    AbstractPopup<LanguagesScreen>::Awake();
    buttonsContainer = std::make_unique<ButtonContainer>(itemTemplate.Get());
    clicks += buttonsContainer->ClickSignal.Connect(this, &LanguagesScreen::OnLanguageButtonClicked);
    UpdateButtons();
}

void LanguagesScreen::OnDestroy() {
    AbstractPopup<LanguagesScreen>::OnDestroy();
    // The click connection goes before the container whose signal it listens to.
    clicks.Reset();
    buttonsContainer.reset();
}

void LanguagesScreen::UpdateButtons() {
    // The languages are read once; later calls only set the marks anew, unless the list came back
    // empty.
    if (buttonsData.empty())
        for (const std::string& language : Localization::GetLanguages()) buttonsData.push_back({language, false});
    const std::string current = Localization::CurrentLanguage();
    for (LanguageData& data : buttonsData) data.IsSelected = data.Language == current;
    if (buttonsContainer && itemTemplate.Get()) buttonsContainer->UpdateContainer(buttonsData, false);
}

const std::vector<LanguageButtonItem*>& LanguagesScreen::Buttons() const {
    static const std::vector<LanguageButtonItem*> none;
    // Before Awake and after OnDestroy there is no container, and callers get an empty list.
    return buttonsContainer ? buttonsContainer->Items() : none;
}

void LanguagesScreen::OnShow() {
    GetSceneObject().SetActive(true);
    UpdateButtons();
}

void LanguagesScreen::OnCloseButtonClicked() {
    AbstractPopup<LanguagesScreen>::OnCloseButtonClicked();
    Hide();
}

void LanguagesScreen::OnBackgroundButtonClicked() {
    AbstractPopup<LanguagesScreen>::OnBackgroundButtonClicked();
    Hide();
}

void LanguagesScreen::OnLanguageButtonClicked(const LanguageData& data) {
    Localization::SetLanguage(data.Language);
    UpdateButtons();
}

}  // namespace canopy
