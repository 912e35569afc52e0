/*
 * Shows one fact as either unlocked or locked. OnSetup finds the child nodes on its first call
 * through Bind, then sets the name, visibility, text and puzzle piece rotation from the data. It
 * can run again with other data, since it sets all of these each time.
 */
#include "game/ui/encyclopedia/FactItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/services/Localization.h"
#include "game/ui/widgets/QuarterTurn.h"

namespace canopy {

void FactItem::Bind() {
    // A second pass would append the same piece nodes to puzzlePieceImages again.
    if (bound) return;
    bound = true;
    engine::SceneObject& root = GetSceneObject();
    unlockedVisuals = root.FindByPath("Unlocked");
    lockedVisuals = root.FindByPath("Locked");
    if (engine::SceneObject* node = root.FindByPath("Unlocked/Text")) factText = node->GetComponent<engine::Text>();
    for (const char* path : {"Unlocked/Piece", "Locked/Piece"})
        if (engine::SceneObject* node = root.FindByPath(path)) puzzlePieceImages.emplace_back(node);
}

void FactItem::OnSetup(const FactItemData& data) {
    Bind();
    // The index counts from zero and the name from one: index 0 becomes "Fact1".
    GetSceneObject().SetName("Fact" + std::to_string(data.FactIndex + 1));
    if (engine::SceneObject* shown = unlockedVisuals.Get()) shown->SetActive(data.IsUnlocked);
    if (engine::SceneObject* lock = lockedVisuals.Get()) lock->SetActive(!data.IsUnlocked);
    // A locked fact keeps its text to itself.
    if (engine::Text* text = factText.Get())
        text->SetText(data.IsUnlocked ? Localization::GetTranslation(data.FactTerm) : std::string());
    // Both pieces are turned, the hidden one too, so the locked and unlocked looks have the same
    // angle.
    for (const engine::Handle<engine::SceneObject>& handle : puzzlePieceImages)
        if (engine::SceneObject* piece = handle.Get()) QuarterTurn::Apply(*piece, PieceDegrees(data.FactIndex));
}

// Empty for a locked fact, and also when the text node is missing.
std::string FactItem::FactText() const {
    const engine::Text* text = factText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace canopy
