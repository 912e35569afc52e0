// A tree's own world icons: the water to collect, the watering offer and
// the retirement marker come and go with their condition.

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/ui/GenericWorldIcon.h"
#include "game/ui/WaterWorldIcon.h"
#include "game/ui/WorldIconScreen.h"
#include "game/views/TreeEntityView.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "tests/game/ui/UiGameFixture.h"
#include "tests/game/ui/WorldIconFixture.h"

namespace {

using canopy::WorldIconType;

// The type points to the fruit job and the tree to the type, so they are declared in that order
// and outlive what refers to them.
class TreeIconsTest : public ::testing::Test {
protected:
    TreeIconsTest() {
        screen = ui_game_test::MakeWorldIconScreen(*f.t.runtime, f.canvas);
        // Lets all kinds of icon show, so a missing icon comes from the tree's condition and not
        // from a filter on the screen.
        screen->UpdateIconVisibilty(WorldIconType::All);
        type.GrowFruitJobType = &fruitJob;
        tree = std::make_shared<canopy::TreeEntity>(&type, engine::Vector2Int(0, 0));
        // The view is made after the screen, which has to be there by the time linking asks for an
        // icon.
        engine::SceneObject* object = engine::SceneObject::CreateIn(f.t.runtime->Scenes().CreateScene("Area1"), "Tree");
        view = object->AddComponent<canopy::TreeEntityView>();
    }

    ui_game_test::UiGameFixture f;
    canopy::WorldIconScreen* screen = nullptr;
    canopy::GrowFruitJobType fruitJob;
    canopy::TreeType type;
    std::shared_ptr<canopy::TreeEntity> tree;
    canopy::TreeEntityView* view = nullptr;
};

TEST_F(TreeIconsTest, TheWateringIconComesOnceAndGoesWhenTheTreeCanNoLongerBeWatered) {
    // Grown, with a fruit job type and no job running, the tree can be watered, so linking alone
    // brings the icon.
    tree->IsFullyGrown = true;
    view->LinkModel(tree);
    canopy::WaterWorldIcon* icon = view->WateringWorldIcon();
    ASSERT_NE(icon, nullptr);
    // Announced twice with nothing changed: the view must keep the icon it has, which the same
    // pointer and the count of one both confirm.
    tree->CanBeWateredChangedSignal.Dispatch();
    tree->CanBeWateredChangedSignal.Dispatch();
    EXPECT_EQ(view->WateringWorldIcon(), icon);
    EXPECT_EQ(screen->AllIcons().size(), 1u);
    EXPECT_EQ(icon->GetWorldIconType(), WorldIconType::Watering);

    // The flag is changed first, because the view looks at the tree again when the signal arrives.
    tree->IsFullyGrown = false;
    tree->CanBeWateredChangedSignal.Dispatch();
    EXPECT_EQ(view->WateringWorldIcon(), nullptr);
    EXPECT_TRUE(screen->AllIcons().empty());
}

TEST_F(TreeIconsTest, WaterToCollectShowsItsIconASecondLaterAndItGoesWithTheWater) {
    view->LinkModel(tree);
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
    // The signal starts a delay of a second: nothing at 0.5 s, the icon by 0.5 + 0.6 = 1.1 s.
    tree->Water = 5;
    tree->WaterChangedSignal.Dispatch();
    f.Seconds(0.5f);
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
    f.Seconds(0.6f);
    ASSERT_NE(view->HarvestWaterIcon(), nullptr);
    EXPECT_EQ(view->HarvestWaterIcon()->GetWorldIconType(), WorldIconType::FruitJobDone);
    tree->Water = 0;
    // Taking the icon away has no delay; it is gone when the dispatch returns.
    tree->WaterChangedSignal.Dispatch();
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
    EXPECT_TRUE(screen->AllIcons().empty());
}

TEST_F(TreeIconsTest, AnUsedUpTreeGetsItsRetirementMarkerAndLosesItsWaterIcon) {
    // A maximum above zero gives the tree a harvest limit; with one harvest left it is not used up
    // yet.
    type.MaxHarvests = 2;
    tree->HarvestsLeft = 1;
    // Water already there at linking shows its icon at once, without the delay that follows a
    // change.
    tree->Water = 5;
    view->LinkModel(tree);
    ASSERT_NE(view->HarvestWaterIcon(), nullptr);
    EXPECT_EQ(view->ReadyForRetirementIcon(), nullptr);
    tree->HarvestsLeft = 0;
    tree->ReadyForRetirementSignal.Dispatch();
    ASSERT_NE(view->ReadyForRetirementIcon(), nullptr);
    EXPECT_EQ(view->ReadyForRetirementIcon()->GetWorldIconType(), WorldIconType::JobDone);
    // The water is still 5, so the icon went because of the retirement and not because the water
    // ran out.
    EXPECT_EQ(view->HarvestWaterIcon(), nullptr);
}

TEST_F(TreeIconsTest, ATreeWithoutHarvestLimitsNeverRetires) {
    // MaxHarvests is left at its default here, so zero harvests left does not mean used up, even
    // when the signal is sent.
    tree->HarvestsLeft = 0;
    view->LinkModel(tree);
    tree->ReadyForRetirementSignal.Dispatch();
    EXPECT_EQ(view->ReadyForRetirementIcon(), nullptr);
}

}  // namespace
