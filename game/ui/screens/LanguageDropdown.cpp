/*
 * Builds the list of language options and keeps one of them ticked. Awake wires the buttons and
 * the signal, closes the list and clones an option per language. A tick runs from the toggle
 * through OnToggleClicked, which reads the index from the option's name, to SetValue and
 * ChangedValueSignal, then to OnValueChanged, which unticks the former option and sets the
 * language. The number in a name therefore has to match the option's place in options.
 */
#include "game/ui/screens/LanguageDropdown.h"

#include <cctype>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

int LanguageDropdown::IndexOfOptionName(const std::string& name) {
    // Without a blank, find gives npos and the whole name is taken: "3 English" and "3" both give
    // 3, while "English" gives -1.
    const std::string digits = name.substr(0, name.find(' '));
    // Nine digits make at most 999999999, which fits a 32-bit int, so stoi cannot overflow.
    if (digits.empty() || digits.size() > 9) return -1;
    // isdigit is undefined for negative values other than EOF, which a plain char can hold; hence
    // the cast.
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    return std::stoi(digits);
}

void LanguageDropdown::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "changeLanguageButton", changeLanguageButton);
    context.ReferenceComponent(fields, "backgroundButton", backgroundButton);
    context.ReferenceObject(fields, "dropdownContainer", dropdownContainer);
    context.ReferenceObject(fields, "itemContainer", itemContainer);
    context.ReferenceComponent(fields, "exampleOption", exampleOption);
}

void LanguageDropdown::Awake() {
    if (AnimatedButton* button = changeLanguageButton.Get()) connections += button->OnClick.Connect(this, &LanguageDropdown::Show);
    if (AnimatedButton* button = backgroundButton.Get()) connections += button->OnClick.Connect(this, &LanguageDropdown::Hide);
    // Connected before SetupLanguages, whose first tick already travels through this signal.
    connections += ChangedValueSignal.Connect(this, &LanguageDropdown::OnValueChanged);
    if (engine::Toggle* example = exampleOption.Get()) {
        example->GetSceneObject().SetActive(false);
        example->SetIsOn(false);
    }
    Hide();
    SetupLanguages();
}

void LanguageDropdown::SetupLanguages() {
    if (isInitialized) return;
    isInitialized = true;
    AddOptions(Localization::GetLanguages(), Localization::CurrentLanguage());
}

void LanguageDropdown::AddOptions(const std::vector<std::string>& languages, const std::string& tick) {
    engine::Toggle* example = exampleOption.Get();
    engine::SceneObject* parent = itemContainer.Get();
    if (!example || !parent) return;
    engine::Toggle* ticked = nullptr;
    for (std::size_t index = 0; index < languages.size(); ++index) {
        engine::SceneObject* copy = GetRuntime().Scenes().Clone(example->GetSceneObject(), parent);
        engine::Toggle* option = copy ? copy->GetComponent<engine::Toggle>() : nullptr;
        if (!option) continue;
        copy->SetName(std::to_string(index) + " " + languages[index]);
        // A ticked option takes no presses, so the player cannot untick it and leave the list
        // without a choice.
        connections += option->onValueChanged.Connect([option](bool on) { option->SetInteractable(!on); });
        connections += option->onValueChanged.Connect([this, option](bool) { OnToggleClicked(option); });
        if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->SetText(languages[index]);
        copy->SetActive(true);
        options.emplace_back(option);
        if (languages[index] == tick) ticked = option;
    }
    if (!ticked) return;
    // Ticked only after the loop, since OnValueChanged looks the index up in options, which must
    // be filled by then.
    ticked->SetIsOn(true);
    currentToggle = ticked;
}

void LanguageDropdown::Show() {
    if (engine::SceneObject* list = dropdownContainer.Get()) list->SetActive(true);
    if (AnimatedButton* button = changeLanguageButton.Get()) button->SetIsInteractable(false);
}

void LanguageDropdown::Hide() {
    if (engine::SceneObject* list = dropdownContainer.Get()) list->SetActive(false);
    if (AnimatedButton* button = changeLanguageButton.Get()) button->SetIsInteractable(true);
}

void LanguageDropdown::OnToggleClicked(engine::Toggle* toggle) {
    // Unticking the former option lands here as well; only a change to on counts as a choice.
    if (toggle->IsOn()) SetValue(IndexOfOptionName(toggle->GetSceneObject().Name()));
}

void LanguageDropdown::OnValueChanged(int index) {
    // Turns away the -1 of a name without a number, and options whose toggle is gone.
    if (index < 0 || index >= static_cast<int>(options.size()) || !options[static_cast<std::size_t>(index)].Get()) return;
    engine::Toggle* option = options[static_cast<std::size_t>(index)].Get();
    if (engine::Toggle* current = currentToggle.Get(); current && current != option) current->SetIsOn(false);
    // After a tap the option is on already; this line ticks it when SetValue is called directly.
    option->SetIsOn(true);
    currentToggle = option;
    const auto* label = option->GetSceneObject().GetComponentInChildren<engine::Text>(true);
    // Ticking the option in use (as the list is built) is no new choice.
    if (label && label->text != Localization::CurrentLanguage()) Localization::SetLanguage(label->text);
}

}  // namespace canopy
