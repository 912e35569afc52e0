/*
 * Shows one collection's progress and reward state and passes clicks on as signals, paying nothing
 * itself. Bind builds the tile container with its callbacks, OnSetup fills it with the
 * collection's entries, and Refresh redraws counts, button, mark and tiles from the live data.
 * Tile clicks are sent on by the row's own signal, so its listeners need not know the tiles.
 */
#include "game/ui/encyclopedia/FactablesCollectionItem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/AnimatedButton.h"

namespace canopy {

namespace {

template <class T> engine::Handle<T> Part(engine::SceneObject& root, const char* path) {
    engine::SceneObject* node = root.FindByPath(path);
    return node ? node->GetComponent<T>() : nullptr;
}

void SetText(const engine::Handle<engine::Text>& handle, const std::string& value) {
    if (engine::Text* text = handle.Get()) text->SetText(value);
}

}  // namespace

FactablesCollectionItem::Look FactablesCollectionItem::LookOf(const FactablesCollection& collection) {
    // A missing record counts as unpaid, so the counts decide: 5 of 7 is Progress, 7 of 7 or 8 of
    // 7 is Collectable.
    const auto record = collection.Model();
    if (record && record->IsRewardCollected) return Look::Collected;
    int current = 0;
    int total = 0;
    collection.GetFactStats(current, total);
    return current < total ? Look::Progress : Look::Collectable;
}

void FactablesCollectionItem::Bind() {
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    nameText = Part<engine::Text>(root, "Name");
    piecesText = Part<engine::Text>(root, "Pieces");
    rewardText = Part<engine::Text>(root, "Reward");
    collectButton = root.FindByPath("CollectButton");
    collectedMark = root.FindByPath("Collected");
    if (engine::SceneObject* button = collectButton.Get())
        if (auto* animated = button->GetComponent<AnimatedButton>())
            connections += animated->OnClick.Connect(this, &FactablesCollectionItem::OnCollectClicked);
    tileTemplate = Part<FactableItem>(root, "Animals/Animal");
    tiles = std::make_unique<TileContainer>(tileTemplate.Get());
    // Both callbacks are in place before OnSetup first fills the container, so no tile misses its
    // listener; removal takes the listener off again, so a tile added anew does not report twice.
    tiles->ItemAddedCallback = [this](FactableItem* tile) { OnTileAdded(tile); };
    tiles->ItemRemovedCallback = [this](FactableItem* tile) { OnTileRemoved(tile); };
}

void FactablesCollectionItem::OnTileAdded(FactableItem* tile) {
    tile->FactsButtonClickedSignal.AddListener(this, &FactablesCollectionItem::OnFactsClicked);
}

void FactablesCollectionItem::OnSetup(const FactablesCollection* const& collection) {
    Bind();
    if (collection) {
        GetSceneObject().SetName(collection->Name());
        SetText(nameText, Localization::GetTranslation("UI/Screen/Encyclopedia/Collection/" + collection->Name()));
        tiles->UpdateContainer(collection->Factables(), false);
    }
    Refresh();
}

void FactablesCollectionItem::Refresh() {
    Bind();
    // The reward does not depend on the collection, so it is written even when none is set.
    if (const HardCurrencyBalancing* balancing = HardCurrencyBalancing::Instance())
        SetText(rewardText, std::to_string(balancing->FactablesCollectionReward));
    const FactablesCollection* collection = Data;
    if (!collection) return;
    int current = 0;
    int total = 0;
    collection->GetFactStats(current, total);
    // A found count above the total is capped in the text only: 8 of 7 reads 7/7.
    SetText(piecesText, std::to_string(std::min(current, total)) + "/" + std::to_string(total));
    look = LookOf(*collection);
    if (engine::SceneObject* button = collectButton.Get()) button->SetActive(look == Look::Collectable);
    if (engine::SceneObject* mark = collectedMark.Get()) mark->SetActive(look == Look::Collected);
    // The tiles point to entries whose counts change in place, so they need a redraw even when the
    // list of entries is the same.
    for (FactableItem* tile : tiles->Items()) tile->Refresh();
}

std::string FactablesCollectionItem::PiecesText() const {
    const engine::Text* text = piecesText.Get();
    return text ? text->GetText() : std::string();
}

const std::vector<FactableItem*>& FactablesCollectionItem::Tiles() const {
    // Before the first Bind there is no container; the static empty list outlives the call, as the
    // returned reference needs.
    static const std::vector<FactableItem*> none;
    return tiles ? tiles->Items() : none;
}

}  // namespace canopy
