/*
 * Draws one tile from its entry's fact counts: the total picks one of three piece sets, and the
 * found count decides which pieces stay on and whether the facts button shows. Setup and enabling
 * both end in Refresh, which reads the counts anew through Data, so no progress is cached here.
 * The updating methods bind the nodes themselves, so either may come first.
 */
#include "game/ui/encyclopedia/FactableItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/encyclopedia/FactableItemPuzzleSet.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/IFactable.h"

namespace canopy {

namespace {

engine::Handle<FactableItemPuzzleSet> SetAt(engine::SceneObject& root, const char* path) {
    engine::SceneObject* node = root.FindByPath(path);
    return node ? node->GetComponent<FactableItemPuzzleSet>() : nullptr;
}

}  // namespace

FactableItem::PuzzleCut FactableItem::CutFor(int totalFacts) {
    // The fallback below also takes 0, 1 and 5 or more facts, so every count gets a set.
    if (totalFacts == 3) return PuzzleCut::Triple;
    if (totalFacts == 2) return PuzzleCut::Duo;
    return PuzzleCut::Quatro;
}

void FactableItem::Bind() {
    if (bound) return;
    // Set before the lookups, so absent nodes are not searched for again and the click is
    // connected once.
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    if (engine::SceneObject* node = root.FindByPath("Picture")) pictureImage = node->GetComponent<engine::UiImage>();
    duoPuzzleSet = SetAt(root, "Picture/Duo");
    triplePuzzleSet = SetAt(root, "Picture/Triple");
    quatroPuzzleSet = SetAt(root, "Picture/Quatro");
    if (engine::SceneObject* node = root.FindByPath("FactsButton")) {
        factsButton = node;
        if (auto* button = node->GetComponent<AnimatedButton>()) click = button->OnClick.Connect(this, &FactableItem::OnFactsClicked);
    }
}

void FactableItem::OnSetup(const IFactable* const& entry) {
    Bind();
    // Named after the entry, so scripts and tests find the tile.
    if (entry) GetSceneObject().SetName(entry->FactableName());
    ItemIconStyle::Apply(pictureImage.Get(), entry ? entry->FactableSprite() : std::string());
    Refresh();
}

void FactableItem::Refresh() {
    UpdatePuzzlePieces(0);
    UpdateButtonVisibility();
}

FactableItemPuzzleSet* FactableItem::SetOf(PuzzleCut cut) const {
    switch (cut) {
        case PuzzleCut::Duo: return duoPuzzleSet.Get();
        case PuzzleCut::Triple: return triplePuzzleSet.Get();
        case PuzzleCut::Quatro: return quatroPuzzleSet.Get();
    }
    return nullptr;
}

void FactableItem::UpdatePuzzlePieces(int offset) {
    Bind();
    const IFactable* entry = Data;
    if (!entry) return;
    const PuzzleCut chosen = CutFor(entry->TotalFacts());
    // The other two go off because a tile may get a new entry with another cut; ShownSet returns
    // the first active set it meets.
    for (const PuzzleCut cut : {PuzzleCut::Duo, PuzzleCut::Triple, PuzzleCut::Quatro})
        if (FactableItemPuzzleSet* set = SetOf(cut)) set->GetSceneObject().SetActive(cut == chosen);
    FactableItemPuzzleSet* set = SetOf(chosen);
    if (!set) return;
    set->Setup(*entry);
    // Setup has just applied the plain found count; this second pass applies the offset. With 4
    // facts, 2 found and an offset of -1 the count is 1, so pieces 1, 2 and 3 show.
    set->UpdatePuzzlePieces(entry->UnlockedFacts() + offset);
}

void FactableItem::UpdateButtonVisibility() {
    Bind();
    engine::SceneObject* button = factsButton.Get();
    // Without an entry the button keeps its last state.
    if (button && Data) button->SetActive(Data->UnlockedFacts() > 0);
}

const FactableItemPuzzleSet* FactableItem::ShownSet() const {
    for (const PuzzleCut cut : {PuzzleCut::Duo, PuzzleCut::Triple, PuzzleCut::Quatro}) {
        const FactableItemPuzzleSet* set = SetOf(cut);
        if (set && set->GetSceneObject().ActiveSelf()) return set;
    }
    return nullptr;
}

bool FactableItem::IsFactsButtonVisible() const {
    const engine::SceneObject* button = factsButton.Get();
    return button && button->ActiveSelf();
}

}  // namespace canopy
