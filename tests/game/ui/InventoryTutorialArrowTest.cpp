// The backpack's tutorial arrow: which tile it settles on, what it keeps
// while there is none, and when it looks again.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/ItemType.h"
#include "game/ui/screens/InventoryScreenItem.h"
#include "game/ui/tutorial/InventoryTutorialArrowComponent.h"
#include "support/GameTestRuntime.h"

namespace {

using namespace canopy;

// The arrow is a sibling of the tiles it points at, so a tile's anchored position can be used for
// it directly. The runtime is the first member: it exists before the constructor body builds the
// scene, and it is destroyed after the raw pointers below have gone.
class InventoryTutorialArrowTest : public ::testing::Test {
protected:
    InventoryTutorialArrowTest() {
        engine::Scene& scene = t.runtime->Scenes().CreateScene("Game");
        // The template's amount of 99 is higher than any count used in the tests, so an arrow that
        // failed to skip it would settle there at once.
        items = engine::SceneObject::CreateIn(scene, "Items");
        // The list's hidden template: no item, not active.
        Tile("Item", nullptr, 99)->GetSceneObject().SetActive(false);
        arrowObject = engine::SceneObject::Create("Arrow", items);
        arrowRect = arrowObject->AddComponent<engine::RectTransform>();
        // This place and the zero scale are recognisable start values. A test can tell from them
        // whether the arrow has been touched.
        arrowRect->anchoredPosition = engine::Vector2(5.0f, 5.0f);
        arrowObject->localScale = engine::Vector3(0.0f);
        arrow = arrowObject->AddComponent<InventoryTutorialArrowComponent>();
        arrow->itemParent = engine::Handle<engine::SceneObject>(items);
    }

    // The x offset grows with the number of children, so the tiles lie at different places and an
    // equal position identifies one tile. A null type makes a tile that shows no item, whatever
    // its amount.
    InventoryScreenItem* Tile(const std::string& name, const ItemType* type, int amount) {
        engine::SceneObject* object = engine::SceneObject::Create(name, items);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetAnchor(engine::Vector2(0.0f, 1.0f));
        rect->anchoredPosition = engine::Vector2(static_cast<float>(10 * items->Children().size()), -8.0f);
        auto* tile = object->AddComponent<InventoryScreenItem>();
        tile->Setup({type, amount});
        return tile;
    }

    // No frame runs between the two calls, so it is the switching itself that makes the arrow
    // search again.
    void Switch() {
        arrowObject->SetActive(false);
        arrowObject->SetActive(true);
    }

    testing_support::GameTestRuntime t;
    ItemType stone, wood, seeds;
    engine::SceneObject* items = nullptr;
    engine::SceneObject* arrowObject = nullptr;
    engine::RectTransform* arrowRect = nullptr;
    InventoryTutorialArrowComponent* arrow = nullptr;
};

// The empty tile has a count of 50 but no item type, so it is no candidate.
TEST_F(InventoryTutorialArrowTest, WithoutATileThatShowsAnItemItKeepsItsAuthoredPlaceAndScale) {
    Tile("Empty", nullptr, 50);
    t.Frames(2);
    EXPECT_EQ(arrow->InventoryItem(), nullptr);
    EXPECT_EQ(arrowObject->localScale, engine::Vector3(0.0f));
    EXPECT_EQ(arrowRect->anchoredPosition, engine::Vector2(5.0f, 5.0f));
}

TEST_F(InventoryTutorialArrowTest, ItSitsOnTheFirstOfTheFullestTilesDrawnOverThemAndStaysThere) {
    Tile("Stone", &stone, 3);
    InventoryScreenItem* wood7 = Tile("Wood", &wood, 7);
    InventoryScreenItem* seeds7 = Tile("Seeds", &seeds, 7);
    t.Frames(1);
    ASSERT_EQ(arrow->InventoryItem(), wood7) << "the first of equal counts wins";
    EXPECT_EQ(arrowObject->localScale, engine::Vector3(1.0f));
    // The last sibling is drawn last, which puts the arrow over the tiles.
    EXPECT_EQ(arrowObject->SiblingIndex(), static_cast<int>(items->Children().size()) - 1);
    EXPECT_EQ(arrowRect->anchoredPosition, wood7->GetComponent<engine::RectTransform>()->anchoredPosition);
    // The arrow takes over the tile's anchor too. With another anchor the same anchored position
    // would mean a different place.
    EXPECT_EQ(arrowRect->anchorMin, engine::Vector2(0.0f, 1.0f));

    // The counts change under it: it stays, and follows its tile.
    seeds7->Setup({&seeds, 30});
    wood7->GetComponent<engine::RectTransform>()->anchoredPosition = engine::Vector2(200.0f, -140.0f);
    t.Frames(1);
    EXPECT_EQ(arrow->InventoryItem(), wood7);
    EXPECT_EQ(arrowRect->anchoredPosition, engine::Vector2(200.0f, -140.0f));

    // Switched off and on again, it looks again.
    Switch();
    t.Frames(1);
    // Seeds now count 30 against 7 for wood, so the new search ends on another tile.
    EXPECT_EQ(arrow->InventoryItem(), seeds7);
}

TEST_F(InventoryTutorialArrowTest, ATileThatGoesAwayIsReplacedByTheFullestLeft) {
    InventoryScreenItem* stone9 = Tile("Stone", &stone, 9);
    InventoryScreenItem* wood4 = Tile("Wood", &wood, 4);
    t.Frames(1);
    ASSERT_EQ(arrow->InventoryItem(), stone9);
    // The screen makes its tiles anew on every refresh.
    engine::SceneObject::Destroy(&stone9->GetSceneObject());
    // Destruction is deferred, so the frames leave room for the removal as well as the new search.
    t.Frames(2);
    EXPECT_EQ(arrow->InventoryItem(), wood4);
}

}  // namespace
