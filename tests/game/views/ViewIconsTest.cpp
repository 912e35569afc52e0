// The world icons of trees and planting holes come and go with their
// condition: the water to collect, the watering offer, the retirement
// marker, the seed offer.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/WaterWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/core/EventBus.h"
#include "game/economy/ItemType.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/views/HoleEntityView.h"
#include "game/views/ResourceConverterEntityView.h"
#include "game/views/TreeEntityView.h"
#include "game/world/HoleEntity.h"
#include "game/world/World.h"
#include "support/WorldFixture.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "tests/game/ui/UiGameFixture.h"
#include "tests/game/ui/WorldIconFixture.h"

namespace {

using canopy::WorldIconType;

// Sets up one tree and its view on a screen that shows all icon kinds. Tests change the tree and
// then send its signal, since the view reacts to the signal and not to the field.
class TreeIconsTest : public ::testing::Test {
protected:
    TreeIconsTest() {
        screen = ui_game_test::MakeWorldIconScreen(*f.t.runtime, f.canvas);
        screen->UpdateIconVisibilty(WorldIconType::All);
        type.GrowFruitJobType = &fruitJob;
        tree = std::make_shared<canopy::TreeEntity>(&type, engine::Vector2Int(0, 0));
        engine::SceneObject* object = engine::SceneObject::CreateIn(f.t.runtime->Scenes().CreateScene("Area1"), "Tree");
        view = object->AddComponent<canopy::TreeEntityView>();
    }

    // Comes first because the screen and the tree's scene are both made in its runtime, which has
    // to outlive them.
    ui_game_test::UiGameFixture f;
    canopy::WorldIconScreen* screen = nullptr;
    canopy::GrowFruitJobType fruitJob;
    canopy::TreeType type;
    std::shared_ptr<canopy::TreeEntity> tree;
    canopy::TreeEntityView* view = nullptr;
};

TEST_F(TreeIconsTest, TheWateringIconComesOnceAndGoesWhenTheTreeCanNoLongerBeWatered) {
    tree->IsFullyGrown = true;
    // The icon is made during linking, so it can be read straight afterwards without running a
    // frame.
    view->LinkModel(tree);
    canopy::WaterWorldIcon* icon = view->WateringWorldIcon();
    ASSERT_NE(icon, nullptr);
    tree->CanBeWateredChangedSignal.Dispatch();
    tree->CanBeWateredChangedSignal.Dispatch();
    // Compares the pointer, so an icon that was removed and made again would also be noticed.
    EXPECT_EQ(view->WateringWorldIcon(), icon);
    EXPECT_EQ(screen->AllIcons().size(), 1u);
    EXPECT_EQ(icon->GetWorldIconType(), WorldIconType::Watering);

    tree->IsFullyGrown = false;
    tree->CanBeWateredChangedSignal.Dispatch();
    EXPECT_EQ(view->WateringWorldIcon(), nullptr);
    // The screen is asked too, because a view that merely forgot its icon would leave it on
    // display.
    EXPECT_TRUE(screen->AllIcons().empty());
}

TEST_F(TreeIconsTest, WaterToCollectShowsItsIconASecondLaterAndItGoesWithTheWater) {
    view->LinkModel(tree);
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
    tree->Water = 5;
    tree->WaterChangedSignal.Dispatch();
    // Half of the one-second delay: the view is still waiting, and the next 0.6 s take it past the
    // end.
    f.Seconds(0.5f);
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
    f.Seconds(0.6f);
    ASSERT_NE(view->HarvestWaterIcon(), nullptr);
    EXPECT_EQ(view->HarvestWaterIcon()->GetWorldIconType(), WorldIconType::FruitJobDone);
    tree->Water = 0;
    tree->WaterChangedSignal.Dispatch();
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
    EXPECT_TRUE(screen->AllIcons().empty());
}

// The water appears, waits 0.5 s and goes; another 0.7 s makes 1.2 s, past the delay. When the
// change is announced, the signal can call off the wait. When it is not, the view has to look at
// the water again as the delay ends, or it would offer water that is gone.
TEST_F(TreeIconsTest, WaterGoneWithinTheSecondGivesNoIconHoweverItWent) {
    struct Case {
        const char* name;
        bool announced;
    };
    view->LinkModel(tree);
    // Both cases run on the same linked view, so the first must leave neither an icon nor a wait
    // behind for the second.
    for (const Case c : {Case{"harvested", true}, Case{"gone_unannounced", false}}) {
        tree->Water = 5;
        tree->WaterChangedSignal.Dispatch();
        f.Seconds(0.5f);
        tree->Water = 0;
        if (c.announced) tree->WaterChangedSignal.Dispatch();
        f.Seconds(0.7f);
        EXPECT_EQ(view->HarvestWaterIcon(), nullptr) << c.name;
        // A wait still marked as pending could keep a later change of water from starting its own.
        EXPECT_FALSE(view->IsWaterIconPending()) << c.name;
        EXPECT_TRUE(screen->AllIcons().empty()) << c.name;
    }
}

TEST_F(TreeIconsTest, ADisposedViewGetsNoWaterIconLater) {
    view->LinkModel(tree);
    tree->Water = 5;
    tree->WaterChangedSignal.Dispatch();
    // Makes sure a delay really is running, or the checks after the dispose would prove nothing.
    ASSERT_TRUE(view->IsWaterIconPending());
    tree->Dispose();
    EXPECT_FALSE(view->IsWaterIconPending()) << "the delay goes with the view";
    // Past the one-second delay, so an icon from a wait that outlived the view would be on the
    // screen by now.
    f.Seconds(1.2f);
    EXPECT_TRUE(screen->AllIcons().empty());
}

TEST_F(TreeIconsTest, AnUsedUpTreeGetsItsRetirementMarkerAndLosesItsWaterIcon) {
    type.MaxHarvests = 2;
    tree->HarvestsLeft = 1;
    // Set before linking, so the water icon is there from the start and its later removal can be
    // seen.
    tree->Water = 5;
    view->LinkModel(tree);
    ASSERT_NE(view->HarvestWaterIcon(), nullptr);
    EXPECT_EQ(view->ReadyForRetirementIcon(), nullptr);
    tree->HarvestsLeft = 0;
    // Sent once the harvests are at zero. The view checks the count and the type's limit when it
    // hears this, so the signal alone does not bring the marker.
    tree->ReadyForRetirementSignal.Dispatch();
    ASSERT_NE(view->ReadyForRetirementIcon(), nullptr);
    EXPECT_EQ(view->ReadyForRetirementIcon()->GetWorldIconType(), WorldIconType::JobDone);
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
}

TEST_F(TreeIconsTest, ATreeWithoutHarvestLimitsNeverRetires) {
    tree->HarvestsLeft = 0;
    view->LinkModel(tree);
    tree->ReadyForRetirementSignal.Dispatch();
    EXPECT_EQ(view->ReadyForRetirementIcon(), nullptr);
}

// The view is given no signal here: it looks at the queue as frames pass, so each change to the
// queue is followed by at least one frame. The icon shows the first entry with no time left and
// changes when another kind takes that place.
TEST(ConverterIconTest, AFinishedItemIsOfferedAndTheIconFollowsTheFirstFinishedKind) {
    ui_game_test::UiGameFixture f;
    canopy::WorldIconScreen* screen = ui_game_test::MakeWorldIconScreen(*f.t.runtime, f.canvas);
    // The queue entries point to these two, so they have to live as long as the queue holds them.
    canopy::ItemType bread, rope;
    bread.Sprite = "Icons/Items/BananaBread";
    rope.Sprite = "Icons/Items/Rope";
    auto kitchen = std::make_shared<canopy::ResourceConverterEntity>();
    engine::SceneObject* object = engine::SceneObject::CreateIn(f.t.runtime->Scenes().CreateScene("Area2"), "Kitchen");
    auto* view = object->AddComponent<canopy::ResourceConverterEntityView>();
    view->LinkModel(kitchen);
    // An entry is an item and its seconds left; 30 s are far from over after two frames.
    kitchen->converterQueue = {{&bread, 30.0f}};
    f.t.Frames(2);
    EXPECT_EQ(view->WorldIcon(), nullptr) << "nothing finished yet";
    // Both are finished, so the order decides: the rope comes first and gives the icon its sprite.
    kitchen->converterQueue = {{&rope, 0.0f}, {&bread, 0.0f}};
    f.t.Frames(1);
    ASSERT_NE(view->WorldIcon(), nullptr);
    EXPECT_EQ(view->WorldIcon()->Sprite(), rope.Sprite);
    // With the rope collected the bread is the first finished item. The count of one below shows
    // that the old icon did not stay beside the new.
    kitchen->converterQueue = {{&bread, 0.0f}};
    f.t.Frames(1);
    ASSERT_NE(view->WorldIcon(), nullptr);
    EXPECT_EQ(view->WorldIcon()->Sprite(), bread.Sprite);
    EXPECT_EQ(screen->AllIcons().size(), 1u);
    kitchen->converterQueue.clear();
    f.t.Frames(1);
    EXPECT_EQ(view->WorldIcon(), nullptr);
    EXPECT_TRUE(screen->AllIcons().empty());
}

// Builds its own world and canvas because the seed icon depends on the world's progression keys.
// The view is left unlinked, so that a test can choose the key and its wanted value first.
class HoleIconTest : public ::testing::Test {
protected:
    HoleIconTest() {
        // A renderer that draws nothing but has a size of 540 by 960, set before the canvas is
        // made.
        w.runtime->Rendering().SetRenderer(std::make_unique<engine::NullRenderer>(engine::Vector2Int(540, 960)));
        // Comes before the hole object, which is placed in the "Area" scene fetched by name below.
        w.MakeWorld(2, 2);
        engine::SceneObject* canvas = engine::SceneObject::CreateIn(w.runtime->Scenes().CreateScene("Game"), "Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        screen = ui_game_test::MakeWorldIconScreen(*w.runtime, canvas);
        engine::SceneObject* object = engine::SceneObject::CreateIn(*w.runtime->Scenes().GetScene("Area"), "Hole");
        view = object->AddComponent<canopy::HoleEntityView>();
        view->requiredKey = canopy::ProgressionKey("eeeeeeee-0000-4000-8000-000000000001");
    }

    testing_support::WorldFixture w;
    canopy::WorldIconScreen* screen = nullptr;
    canopy::HoleEntityView* view = nullptr;
    std::shared_ptr<canopy::HoleEntity> hole;
};

TEST_F(HoleIconTest, TheSeedIconFollowsTheRequiredKeyBothWays) {
    // The icon is wanted while the key is set, so it starts out absent and has to appear with the
    // key.
    view->requiredKeyValue = true;
    view->LinkModel(std::make_shared<canopy::HoleEntity>(nullptr, engine::Vector2Int(0, 0)));
    EXPECT_EQ(view->SeedWorldIcon(), nullptr);
    // The icon follows the key change within the call, with no frame in between, and goes the same
    // way when the key is removed.
    w.world->Progression.SetKey(view->requiredKey);
    ASSERT_NE(view->SeedWorldIcon(), nullptr);
    int taps = 0;
    // The signal is global and the listener holds a reference to the local counter, so it must be
    // removed before the test ends.
    const auto listener = canopy::EventBus::HoleEntityClickedSignal.AddListener([&](canopy::HoleEntityView*) { ++taps; });
    // Stands in for a tap: the icon's own data is passed back to its click handler, which has to
    // end in one signal for the hole.
    view->SeedWorldIcon()->ButtonClick.Invoke(view->SeedWorldIcon()->Data);
    canopy::EventBus::HoleEntityClickedSignal.RemoveListener(listener);
    EXPECT_EQ(taps, 1);
    w.world->Progression.RemoveKey(view->requiredKey);
    EXPECT_EQ(view->SeedWorldIcon(), nullptr);
    EXPECT_TRUE(screen->AllIcons().empty());
}

// requiredKeyValue keeps its default here. An empty key is not set, so comparing "not set" with a
// wanted false would match and show the icon; the view must treat an empty key as no offer at all.
TEST_F(HoleIconTest, AnEmptyKeyWithTheValueFalseNeverShowsTheSeedIcon) {
    view->requiredKey = canopy::ProgressionKey();
    view->LinkModel(std::make_shared<canopy::HoleEntity>(nullptr, engine::Vector2Int(0, 0)));
    EXPECT_EQ(view->SeedWorldIcon(), nullptr);
}

}  // namespace
