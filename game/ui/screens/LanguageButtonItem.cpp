/*
 * Shows one language as a button: setup binds the nodes once, names the item and its label after
 * the language, and switches between two looks by IsSelected.
 */
#include "game/ui/screens/LanguageButtonItem.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiBinder.h"

namespace canopy {

void LanguageButtonItem::Bind() {
    if (bound) return;
    bound = true;
    engine::UiBinder bind(GetSceneObject());
    languageTextField = bind.Get<engine::Text>("Label");
    selectedVisual = bind.Node("Selected");
    deselectedVisual = bind.Node("Deselected");
}

void LanguageButtonItem::OnSetup(const LanguageData& data) {
    Bind();
    GetSceneObject().SetName(data.Language);
    if (engine::Text* text = languageTextField.Get()) text->SetText(data.Language);
    if (engine::SceneObject* visual = selectedVisual.Get()) visual->SetActive(data.IsSelected);
    // Both looks are set on each setup, since an item set up again may still show the look of its
    // former data.
    if (engine::SceneObject* visual = deselectedVisual.Get()) visual->SetActive(!data.IsSelected);
}

std::string LanguageButtonItem::LabelText() const {
    const engine::Text* text = languageTextField.Get();
    return text ? text->text : std::string();
}

bool LanguageButtonItem::ShowsSelected() const {
    const engine::SceneObject* visual = selectedVisual.Get();
    // Answers from the node, not from the data; without a Selected node the answer is false.
    return visual && visual->ActiveSelf();
}

}  // namespace canopy
