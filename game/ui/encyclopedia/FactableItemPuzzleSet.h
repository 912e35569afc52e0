#pragma once
// The puzzle pieces laid over an entry's picture, one per fact: a piece
// stands for a fact still to find, so one more piece goes with each fact
// found. A tile holds one set per cut of its picture (two, three or four
// pieces) and shows the one that fits the entry.
//
// Nodes: the set's children are its pieces (images), in the order of the
// facts they stand for.

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class UiImage;
}

namespace canopy {

class IFactable;

class FactableItemPuzzleSet : public engine::Component {
public:
    // The cover colour of a piece of the picture: the entry's own tile
    // colour, darkened, so a covered animal keeps its tint but not its face.
    static engine::Vector4 PieceColorOf(const IFactable& entry, float alpha);

    // Every piece takes the entry's picture; then the pieces of the facts
    // already found go.
    void Setup(const IFactable& entry);
    // The piece at index i shows exactly when i >= count.
    void UpdatePuzzlePieces(int count);
    // The pieces showing now.
    int ShownPieces() const;
    int PieceCount() const { return static_cast<int>(puzzlePieces.size()); }

private:
    void Bind();

    bool bound = false;
    std::vector<engine::Handle<engine::UiImage>> puzzlePieces;
};

}  // namespace canopy
