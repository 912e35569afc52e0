/*
 * Builds the encyclopedia's lists from the fact collections and character types, and passes clicks
 * on to whoever listens to the screen's signals. BindNodes finds the nodes and Awake connects the
 * two closing buttons. The containers are made later, by the first OnShow or ScrollTo, whichever
 * comes first, and rows are filled at that moment, while polaroids are filled by OnShow. A click
 * in a row or polaroid goes through its own signal to a private handler, which dispatches the
 * screen's signal.
 */
#include "game/ui/encyclopedia/EncyclopediaScreen.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesLibrary.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/UIExtension.h"
#include "game/world/CharacterType.h"

namespace canopy {

// A null entry gives -1, and a null collection counts as empty but keeps its index. With the
// collections null, {a} and {a, b}, looking for a gives 1 and looking for b gives 2.
int EncyclopediaScreen::RowIndexOf(const std::vector<const FactablesCollection*>& collections, const IFactable* entry) {
    if (!entry) return -1;
    for (std::size_t i = 0; i < collections.size(); ++i) {
        // Held in a named vector so that begin and end below belong to the same list.
        const std::vector<const IFactable*> entries = collections[i] ? collections[i]->Factables() : std::vector<const IFactable*>();
        if (std::find(entries.begin(), entries.end(), entry) != entries.end()) return static_cast<int>(i);
    }
    return -1;
}

void EncyclopediaScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<AnimatedButton>("Background");
    closeButton = bind.Get<AnimatedButton>("Panel/CloseButton");
    scrollView = bind.Get<engine::ScrollView>("Panel/Scroll");
    rowTemplate = bind.Get<FactablesCollectionItem>("Panel/Scroll/Content/Collections/Collection");
    polaroidTemplate = bind.Get<PolaroidItem>("Panel/Scroll/Content/Characters/Polaroids/Polaroid");
}

void EncyclopediaScreen::Awake() {
    AbstractScreen<EncyclopediaScreen>::Awake();
    // A button whose node was not found is skipped. The connections gather in buttonClicks, which
    // OnDestroy resets.
    for (const engine::Handle<AnimatedButton>& handle : {backgroundButton, closeButton})
        if (AnimatedButton* button = handle.Get()) buttonClicks += button->OnClick.Connect(this, &EncyclopediaScreen::OnClose);
}

void EncyclopediaScreen::OnDestroy() {
    AbstractScreen<EncyclopediaScreen>::OnDestroy();
    buttonClicks.Reset();
}

void EncyclopediaScreen::MakeContainers() {
    // Makes repeated calls harmless, since OnShow and ScrollTo both come through here.
    if (rows) return;
    rows = std::make_unique<RowContainer>(rowTemplate.Get());
    // The callbacks have to be set before the containers are filled, or the first items would get
    // no click listeners.
    rows->ItemAddedCallback = [this](FactablesCollectionItem* row) { OnRowAdded(row); };
    rows->ItemRemovedCallback = [this](FactablesCollectionItem* row) { OnRowRemoved(row); };
    polaroids = std::make_unique<PolaroidContainer>(polaroidTemplate.Get());
    polaroids->ItemAddedCallback = [this](PolaroidItem* polaroid) {
        polaroid->FactsButtonClickedSignal.AddListener(this, &EncyclopediaScreen::OnFactsClicked);
    };
    // Has to follow the creation of rows, because Refresh returns at once without them.
    Refresh();
}

void EncyclopediaScreen::OnRowAdded(FactablesCollectionItem* row) {
    row->FactsButtonClickedSignal.AddListener(this, &EncyclopediaScreen::OnFactsClicked);
    row->CollectRewardButtonClickedSignal.AddListener(this, &EncyclopediaScreen::OnCollectClicked);
}

void EncyclopediaScreen::OnRowRemoved(FactablesCollectionItem* row) {
    // Undoes both listeners from OnRowAdded; a listener added there needs its counterpart here.
    row->FactsButtonClickedSignal.RemoveListener(this, &EncyclopediaScreen::OnFactsClicked);
    row->CollectRewardButtonClickedSignal.RemoveListener(this, &EncyclopediaScreen::OnCollectClicked);
}

void EncyclopediaScreen::OnShow() {
    GetSceneObject().SetActive(true);
    MakeContainers();
    // Characters join the world through dialogs; each show looks again.
    if (polaroids) polaroids->UpdateContainer(CharacterType::All(), false);
    for (PolaroidItem* polaroid : Polaroids()) polaroid->Refresh();
}

void EncyclopediaScreen::Refresh() {
    if (!rows) return;
    // Rows follow the library's order, which is what lets ScrollTo use a collection's index as a
    // row index.
    rows->UpdateContainer(FactablesLibrary::All(), false);
    for (FactablesCollectionItem* row : rows->Items()) row->Refresh();
}

void EncyclopediaScreen::ScrollTo(const IFactable* entry) {
    MakeContainers();
    const int index = RowIndexOf(FactablesLibrary::All(), entry);
    engine::ScrollView* scroll = scrollView.Get();
    // The library may have grown since the last Refresh, so an index valid there can still lie
    // past the last row. The test for a negative index comes first, as -1 cast to size_t below
    // would be huge.
    if (index < 0 || !scroll || index >= static_cast<int>(Rows().size())) return;
    if (auto* rect = Rows()[static_cast<std::size_t>(index)]->GetComponent<engine::RectTransform>())
        UIExtension::ScrollTo(*scroll, *rect, true, SCROLL_SECONDS);
}

const std::vector<FactablesCollectionItem*>& EncyclopediaScreen::Rows() const {
    // The function returns a reference, so the empty answer given before the containers exist must
    // outlive the call.
    static const std::vector<FactablesCollectionItem*> none;
    return rows ? rows->Items() : none;
}

const std::vector<PolaroidItem*>& EncyclopediaScreen::Polaroids() const {
    static const std::vector<PolaroidItem*> none;
    return polaroids ? polaroids->Items() : none;
}

}  // namespace canopy
