// The puzzle over an entry's picture: the cut chosen by the entry's fact
// count, a piece for each fact still to find (shifted by the offset the fact
// reveal uses), and the fact rows' pieces turned into their place.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/creatures/AnimalType.h"
#include "game/ui/encyclopedia/FactItem.h"
#include "game/ui/encyclopedia/FactableItem.h"
#include "game/ui/encyclopedia/FactableItemPuzzleSet.h"
#include "game/ui/widgets/QuarterTurn.h"
#include "game/world/World.h"
#include "tests/game/ui/encyclopedia/PuzzleTree.h"

namespace {

using canopy::AnimalType;
using canopy::FactableItem;
using canopy::FactableItemPuzzleSet;
using canopy::FactItem;
using canopy::FactItemData;
using Cut = canopy::FactableItem::PuzzleCut;
using hud_test::Node;
using nlohmann::json;

// Each test builds tiles or fact rows from JSON trees, gives them animal entries made on the spot,
// and then drives them through Setup, UpdatePuzzlePieces or the world's fact tracker. What is
// checked is the scene itself: which sets and pieces are active, their colour, and how they are
// turned.
class FactableItemCoverTest : public ::testing::Test, protected hud_test::HudFixture {
protected:
    template <class T> T* Make(const std::string& name, json components, json children) {
        T* made = Screen<T>(name, std::move(components), std::move(children));
        Frames(1);
        return made;
    }
    FactableItem* Tile() { return Make<FactableItem>("Tile", {{{"$type", "FactableItem"}}}, json::array({puzzle_test::PuzzlePicture()})); }
    // The running number gives each call its own path, guid and term base, so found facts set for
    // one animal cannot count for another. Adding it to a twelve digit base keeps the guid's last
    // group at full length.
    const AnimalType* Animal(int facts) {
        const std::string n = std::to_string(++animals);
        return Asset<AnimalType>("Animals/A" + n, {{"$type", "AnimalType"},
                                                   {"guid", "eeeeeeee-0000-4000-8000-" + std::to_string(200000000000 + animals)},
                                                   {"factsAmount", facts},
                                                   {"factTermsBase", "A" + n}});
    }
    void Found(const AnimalType* animal, int facts) { world->AnimalFactTracker.SetAmount(animal, facts, false, false); }
    // One character per child in child order, '#' for active and '.' for hidden, so "..##" means
    // that the first two pieces are gone. It reads each piece's own flag, whatever the state of
    // its parents.
    static std::string ShownPieces(const FactableItemPuzzleSet& set) {
        std::string shown;
        for (const auto& piece : set.GetSceneObject().Children()) shown += piece->ActiveSelf() ? "#" : ".";
        return shown;
    }

    int animals = 0;
};

TEST_F(FactableItemCoverTest, ThePictureIsCutByTheEntrysFactCount) {
    struct Case {
        int facts;
        Cut cut;
        const char* set;
        int pieces;
    };
    // Only two and three facts have a cut of their own; one, none, four and more all fall back to
    // four pieces.
    const Case cases[] = {{3, Cut::Triple, "Triple", 3}, {2, Cut::Duo, "Duo", 2}, {1, Cut::Quatro, "Quatro", 4},
                          {4, Cut::Quatro, "Quatro", 4}, {5, Cut::Quatro, "Quatro", 4}, {0, Cut::Quatro, "Quatro", 4}};
    FactableItem* tile = Tile();
    for (const Case& c : cases) {
        EXPECT_EQ(FactableItem::CutFor(c.facts), c.cut) << c.facts;
        tile->Setup(Animal(c.facts));
        const FactableItemPuzzleSet* shown = tile->ShownSet();
        ASSERT_NE(shown, nullptr) << c.facts;
        EXPECT_EQ(shown->GetSceneObject().Name(), c.set) << c.facts;
        EXPECT_EQ(shown->PieceCount(), c.pieces) << c.facts;
        // The tile is reused for every row, so a set left over from the row before would still be
        // active. ShownSet alone would not reveal that, hence the count over all three.
        int active = 0;
        for (const char* set : {"Duo", "Triple", "Quatro"})
            active += tile->GetSceneObject().FindByPath(std::string("Picture/") + set)->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, 1) << c.facts << ": only the chosen set shows";
    }
}

TEST_F(FactableItemCoverTest, APieceShowsForEachFactStillToFindAndTheOffsetShiftsTheCount) {
    struct Case {
        int found;
        int offset;
        const char* shown;
    };
    // With four facts, the number of pieces hidden is found plus offset, held between 0 and 4.
    // Found 4 with offset -1 hides three, "...#"; found 0 with offset -1 would be -1 and hides
    // none; found 6 hides all four.
    const Case cases[] = {{0, 0, "####"}, {1, 0, ".###"}, {3, 0, "...#"}, {4, 0, "...."},  {6, 0, "...."},
                          {1, -1, "####"}, {4, -1, "...#"}, {0, -1, "####"}, {2, 1, "...#"}};
    const AnimalType* animal = Animal(4);
    FactableItem* tile = Tile();
    tile->Setup(animal);
    for (const Case& c : cases) {
        Found(animal, c.found);
        tile->UpdatePuzzlePieces(c.offset);
        EXPECT_EQ(ShownPieces(*tile->ShownSet()), c.shown) << c.found << " found, offset " << c.offset;
    }
    Found(animal, 2);
    // The last row left "...#" on the tile, from two found and an offset of 1. Switching the tile
    // off and on must count again without that offset, which gives "..##".
    tile->GetSceneObject().SetActive(false);
    tile->GetSceneObject().SetActive(true);
    EXPECT_EQ(ShownPieces(*tile->ShownSet()), "..##") << "enabling the tile shows the facts found since";

    // This tile never had Setup, so there is no animal to count facts for; the update must return
    // without touching the sets.
    FactableItem* empty = Tile();
    empty->UpdatePuzzlePieces(0);
    EXPECT_TRUE(empty->GetSceneObject().FindByPath("Picture/Quatro")->ActiveSelf()) << "no entry: the tile is left as authored";
}

TEST_F(FactableItemCoverTest, EveryPieceTakesTheEntrysPictureTint) {
    const AnimalType* animal = Animal(2);
    FactableItem* tile = Tile();
    tile->Setup(animal);
    for (const auto& piece : tile->ShownSet()->GetSceneObject().Children())
        EXPECT_EQ(piece->GetComponent<engine::UiImage>()->color, FactableItemPuzzleSet::PieceColorOf(*animal, 1.0f));
}

TEST_F(FactableItemCoverTest, AFactRowTurnsItsPiecesAQuarterClockwisePerEarlierFact) {
    auto piece = [] {
        json quarter = Node("Quarter", {hud_test::Image()});
        // The two insets differ on purpose: on an odd number of quarter turns width and height
        // trade places, so (-4, -2) must become (-2, -4), which equal values would not show.
        quarter["components"][0].update({{"anchorMin", {0, 0.5}}, {"anchorMax", {0.5, 1}}, {"sizeDelta", {-4, -2}}});
        return Node("Piece", {hud_test::Image()}, {quarter});
    };
    FactItem* row = Make<FactItem>("Row", {{{"$type", "FactItem"}}},
                                   {Node("Unlocked", json::array(), {hud_test::Label("Text"), piece()}),
                                    Node("Locked", json::array(), {piece()})});
    struct Case {
        int index;
        float degrees;
        engine::Vector2 low;
        engine::Vector2 high;
        engine::Vector2 size;
    };
    // The quarter of the first fact is the picture's top left; then clockwise.
    const Case cases[] = {{0, 0.0f, {0, 0.5f}, {0.5f, 1}, {-4, -2}},    {1, -90.0f, {0.5f, 0.5f}, {1, 1}, {-2, -4}},
                          {3, -270.0f, {0, 0}, {0.5f, 0.5f}, {-2, -4}}, {2, -180.0f, {0.5f, 0}, {1, 0.5f}, {-4, -2}},
                          {2, -180.0f, {0.5f, 0}, {1, 0.5f}, {-4, -2}}, {0, 0.0f, {0, 0.5f}, {0.5f, 1}, {-4, -2}}};
    // The rows jump ahead, go back, repeat an index and end at 0 on one and the same row object.
    // Turning must therefore start from the authored place each time; adding to the last turn
    // would already fail at the second 2.
    for (const Case& c : cases) {
        row->Setup(FactItemData{"Facts/Animals/A01", c.index % 2 == 0, c.index});
        ASSERT_EQ(row->PuzzlePieceImages().size(), 2u);
        EXPECT_FLOAT_EQ(FactItem::PieceDegrees(c.index), c.degrees);
        // One piece sits under Unlocked and one under Locked, and both must be turned alike,
        // whichever of the two the row shows.
        for (const auto& handle : row->PuzzlePieceImages()) {
            const engine::SceneObject& turned = *handle.Get();
            // For a turn about z alone, the quaternion holds the sine and cosine of half the
            // angle, so twice the arctangent gives it back: z -0.707 and w 0.707 read as -90
            // degrees.
            const float z = glm::degrees(2.0f * std::atan2(turned.localRotation.z, turned.localRotation.w));
            // Whole turns are taken out before comparing, since 90 and -270 degrees are the same
            // rotation: 90 + 270 = 360 leaves 0.
            EXPECT_NEAR(std::remainder(z - c.degrees, 360.0f), 0.0f, 1e-3f) << c.index;
            EXPECT_EQ(canopy::QuarterTurn::TurnsOf(turned), c.index);
            const auto* quarter = turned.FindByPath("Quarter")->GetComponent<engine::RectTransform>();
            EXPECT_EQ(quarter->anchorMin, c.low) << c.index;
            EXPECT_EQ(quarter->anchorMax, c.high) << c.index;
            EXPECT_EQ(quarter->sizeDelta, c.size) << c.index;
        }
    }
}

}  // namespace
