/*
 * Fills the facts screen from one entry and plays that entry's sound when shown. Setup stores the
 * entry and writes title, tile, rows and spot button in one go; OnShow only reads the stored
 * entry, so Setup has to come before showing for the right sound. The static helpers decide what
 * is revealed without touching any node.
 */
#include "game/ui/encyclopedia/FactsScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/creatures/AnimalType.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/encyclopedia/FactableItem.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/world/IFactable.h"

namespace canopy {

std::string FactsScreen::TitleOf(const IFactable& entry) {
    return IsFullyKnown(entry) ? entry.LocalizedTitle() : HIDDEN_TITLE;
}

bool FactsScreen::ShowsSpotButton(const IFactable& entry, bool allowed) {
    // The cast gives null for entries of other kinds, which keeps the button off for them.
    const auto* animal = dynamic_cast<const AnimalType*>(&entry);
    return allowed && IsFullyKnown(entry) && animal && animal->HasBehaviour();
}

std::vector<FactItemData> FactsScreen::RowsOf(const IFactable& entry) {
    std::vector<FactItemData> rows;
    const std::vector<std::string>& terms = entry.FactTerms();
    const int unlocked = entry.UnlockedFacts();
    for (std::size_t i = 0; i < terms.size(); ++i) {
        const int index = static_cast<int>(i);
        // With 3 terms and 2 found, rows 0 and 1 are unlocked and row 2 is locked; a saved count
        // of 5 unlocks all three. The index goes along because the turn of the row's puzzle piece
        // depends on it.
        rows.push_back({terms[i], index < unlocked, index});
    }
    return rows;
}

void FactsScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<AnimatedButton>("Background");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    spotButton = bind.Get<AnimatedButton>("Panel/SpotButton");
    titleText = bind.Get<engine::Text>("Panel/Title");
    entryItem = bind.Get<FactableItem>("Panel/Entry");
    factTemplate = bind.Get<FactItem>("Panel/Facts/Fact");
}

void FactsScreen::Awake() {
    AbstractScreen<FactsScreen>::Awake();
    for (const engine::Handle<AnimatedButton>& handle : {backgroundButton, closeButton})
        if (AnimatedButton* button = handle.Get()) buttonClicks += button->OnClick.Connect(this, &FactsScreen::Hide);
    if (AnimatedButton* button = spotButton.Get())
        buttonClicks += button->OnClick.Connect(this, &FactsScreen::OnSpotClicked);
}

void FactsScreen::OnDestroy() {
    AbstractScreen<FactsScreen>::OnDestroy();
    buttonClicks.Reset();
}

void FactsScreen::Setup(const IFactable* entry, bool withSpotButton) {
    // Stored even when null: the nodes then keep what they last showed, but no sound plays and the
    // screen name ends in a bare underscore.
    factable = entry;
    if (!entry) return;
    if (engine::Text* text = titleText.Get()) text->SetText(TitleOf(*entry));
    if (FactableItem* item = entryItem.Get()) item->Setup(entry);
    // Built on the first entry, since the template is known only after BindNodes; later calls
    // update the same container.
    if (!facts) facts = std::make_unique<FactContainer>(factTemplate.Get());
    facts->UpdateContainer(RowsOf(*entry), false);
    if (AnimatedButton* button = spotButton.Get()) button->GetSceneObject().SetActive(ShowsSpotButton(*entry, withSpotButton));
}

void FactsScreen::OnShow() {
    GetSceneObject().SetActive(true);
    if (factable) AudioMiddleware::PlayOneShot(factable->SoundPath(), engine::Vector3(0.0f));
}

std::string FactsScreen::TitleText() const {
    const engine::Text* text = titleText.Get();
    return text ? text->GetText() : std::string();
}

bool FactsScreen::IsSpotButtonVisible() const {
    const AnimatedButton* button = spotButton.Get();
    return button && button->GetSceneObject().ActiveSelf();
}

const std::vector<FactItem*>& FactsScreen::Rows() const {
    static const std::vector<FactItem*> none;
    return facts ? facts->Items() : none;
}

std::string FactsScreen::GetScreenName() const {
    return std::string(ToString(ScreenName::FACTS)) + "_" + (factable ? factable->FactableName() : std::string());
}

}  // namespace canopy
