#pragma once
// One fact row of the facts screen: a found fact shows its text, one still
// to find only its lock. Both carry the fact's puzzle piece, turned a
// quarter clockwise per earlier fact so it shows the fact's place in the
// picture.
//
// Nodes below the row: Unlocked (with the Text and Piece), Locked (with
// Piece).

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace canopy {

struct FactItemData {
    std::string FactTerm;
    bool IsUnlocked = false;
    int FactIndex = 0;
    bool operator==(const FactItemData& other) const = default;
};

class FactItem : public Listwright::ContainerItem<FactItemData> {
public:
    void OnSetup(const FactItemData& data) override;
    void OnDispose() override {}
    std::string FactText() const;
    // The turn of a fact's piece: -90 degrees per earlier fact.
    static float PieceDegrees(int factIndex) { return -90.0f * static_cast<float>(factIndex); }
    const std::vector<engine::Handle<engine::SceneObject>>& PuzzlePieceImages() const { return puzzlePieceImages; }

private:
    void Bind();

    bool bound = false;
    engine::Handle<engine::SceneObject> unlockedVisuals;
    engine::Handle<engine::SceneObject> lockedVisuals;
    engine::Handle<engine::Text> factText;
    std::vector<engine::Handle<engine::SceneObject>> puzzlePieceImages;
};

}  // namespace canopy
