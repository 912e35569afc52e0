/*
 * Colours the pieces of one cut and switches them on or off by index against a found count. The
 * pieces are gathered from the child images once, so their order in the scene decides which goes
 * first.
 */
#include "game/ui/encyclopedia/FactableItemPuzzleSet.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/world/IFactable.h"

namespace canopy {

namespace {

// How much of the tile colour a cover piece keeps.
constexpr float COVER_SHADE = 0.62f;

}  // namespace

engine::Vector4 FactableItemPuzzleSet::PieceColorOf(const IFactable& entry, float alpha) {
    const engine::Vector4 tile = ItemIconStyle::ColorOf(entry.FactableSprite());
    return engine::Vector4(engine::Vector3(tile) * COVER_SHADE, alpha);
}

void FactableItemPuzzleSet::Bind() {
    if (bound) return;
    bound = true;
    // Children without an image are skipped and take no index.
    for (const auto& child : GetSceneObject().Children())
        if (auto* image = child->GetComponent<engine::UiImage>()) puzzlePieces.emplace_back(image);
}

void FactableItemPuzzleSet::Setup(const IFactable& entry) {
    Bind();
    // Each piece keeps its own alpha; only the colour changes.
    for (const engine::Handle<engine::UiImage>& handle : puzzlePieces)
        if (engine::UiImage* piece = handle.Get()) piece->color = PieceColorOf(entry, piece->color.a);
    UpdatePuzzlePieces(entry.UnlockedFacts());
}

void FactableItemPuzzleSet::UpdatePuzzlePieces(int count) {
    Bind();
    // Compared as int, so a count of -1 shows every piece; as unsigned it would hide them all. A
    // count past the last index hides all.
    for (std::size_t i = 0; i < puzzlePieces.size(); ++i)
        if (engine::UiImage* piece = puzzlePieces[i].Get()) piece->GetSceneObject().SetActive(static_cast<int>(i) >= count);
}

int FactableItemPuzzleSet::ShownPieces() const {
    int shown = 0;
    for (const engine::Handle<engine::UiImage>& handle : puzzlePieces)
        if (const engine::UiImage* piece = handle.Get()) shown += piece->GetSceneObject().ActiveSelf() ? 1 : 0;
    return shown;
}

}  // namespace canopy
