#pragma once
// One entry's tile in the encyclopedia: its picture covered by puzzle
// pieces, one per fact still to find, and a button to its facts once one of
// them is known. The tile refreshes whenever it is enabled, so a fact found
// since the last show takes its piece away.
//
// Nodes below the tile: Picture (an image with a Glyph text) holding the
// piece sets Picture/Duo, Picture/Triple and Picture/Quatro (each a
// FactableItemPuzzleSet), and FactsButton (an AnimatedButton; may be
// absent). Tiles are named after their entry.

#include "engine/core/ScopedConnection.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/lists/Listwright/ContainerItem.h"

namespace engine {
class SceneObject;
class UiImage;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class FactableItemPuzzleSet;
class IFactable;

class FactableItem : public Listwright::ContainerItem<const IFactable*> {
public:
    enum class PuzzleCut { Duo, Triple, Quatro };

    Signal<const IFactable*> FactsButtonClickedSignal;

    // The cut of the picture for an entry of that many facts: three and two
    // have their own, every other count the four pieces.
    static PuzzleCut CutFor(int totalFacts);

    void OnSetup(const IFactable* const& entry) override;
    void OnDispose() override {}
    // Shows the set that fits the entry with a piece for each fact still to
    // find; the offset shifts the found count (-1 keeps the newest fact's
    // piece on).
    void UpdatePuzzlePieces(int offset);
    // The facts button shows once a fact is found.
    void UpdateButtonVisibility();
    void Refresh();
    // The set showing now; null with none.
    const FactableItemPuzzleSet* ShownSet() const;
    bool IsFactsButtonVisible() const;

protected:
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { click.Reset(); }

private:
    void Bind();
    FactableItemPuzzleSet* SetOf(PuzzleCut cut) const;
    void OnFactsClicked() { FactsButtonClickedSignal.Dispatch(Data); }

    bool bound = false;
    engine::Handle<engine::UiImage> pictureImage;
    engine::Handle<engine::SceneObject> factsButton;
    engine::Handle<FactableItemPuzzleSet> duoPuzzleSet;
    engine::Handle<FactableItemPuzzleSet> triplePuzzleSet;
    engine::Handle<FactableItemPuzzleSet> quatroPuzzleSet;
    engine::ScopedConnection click;
};

}  // namespace canopy
