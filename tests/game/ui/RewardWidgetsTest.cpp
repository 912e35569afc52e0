/*
 * Checks the small widgets that show costs and rewards, and the icons played when items drop. For
 * the widgets, a test makes a tile from a template, sets it up with a reward and reads back its
 * text and colours. Owned counts come from the world's inventory, so tests change the inventory
 * and then ask the widget to look again. The drop icons have a fixture built on the first one.
 * They start one after another and return to a pool, so those tests move on by stretches of
 * simulated time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "game/core/SceneObjectHelper.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/ImageTextWidget.h"
#include "game/ui/widgets/ItemIconStyle.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/ui/widgets/ImageWidget.h"
#include "game/ui/widgets/RewardItem.h"
#include "game/ui/widgets/RewardWidget.h"
#include "game/ui/widgets/ToggleImageItem.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/ui/screens/UIEffectsScreenItem.h"
#include "game/world/World.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using namespace hud_test;
using canopy::ImageTextWidget;
using canopy::ItemReward;

class RewardWidgetsTest : public ::testing::Test {
protected:
    // A panel holding one hidden tile template of T.
    template <class T> T* Tile(const std::string& type, json fields = json::object(), bool findButton = false) {
        // The fields are the component's settings as a template would hold them. The type is
        // written last, so it replaces any "$type" among them.
        json component = fields;
        component["$type"] = type;
        json children = {Node("Icon", {Image()}, {Label("Initial")}), Label("Amount")};
        if (findButton) children.push_back(Button("FindButton"));
        // Every call registers the same name with its own tree and makes a copy at once, so one
        // test can build several tiles with different settings.
        f.runtime->Templates().Add("Tests/Panel", Node("Panel", json::array(), {Node("Tile", {component}, children)}));
        engine::SceneObject* root = f.runtime->Templates().Instantiate("Tests/Panel", f.canvas);
        // The tile is either woken by the test with SetActive(true) and used directly, or handed
        // to a container as the original for its copies.
        return root->FindByPath("Tile")->GetComponent<T>();
    }
    const canopy::ItemType* Wood() { return f.Find<canopy::ItemType>(testing_support::WorldFixture::WOOD); }
    const canopy::ItemType* Stone() { return f.Find<canopy::ItemType>(testing_support::WorldFixture::STONE); }

    HudFixture f;
};

TEST_F(RewardWidgetsTest, AContainerOfCostTilesShowsOneTilePerPairInOrder) {
    f.world->Inventory.Add(Wood(), 1, canopy::ItemSource::Unknown);
    auto* original = Tile<canopy::ItemRewardItem>(
        "ItemRewardItem", {{"showCurrentInventoryCount", true}, {"colorMissingItemTypes", true}}, true);
    canopy::ItemRewardContainer container(original);
    container.UpdateContainer({ItemReward(Wood(), 4, canopy::ItemSource::Unknown), ItemReward(Stone(), 2, canopy::ItemSource::Unknown)},
                              false);
    // The original is not counted among the items: two costs give two tiles.
    ASSERT_EQ(container.Items().size(), 2u);
    // Only the owned part is coloured: 1 of 4 wood puts the 1 in red and leaves the "/4" as it is.
    EXPECT_EQ(container.Items()[0]->AmountText(), "<color=#FF0000>1</color>/4") << "the owned count marked red when short";
    EXPECT_TRUE(container.Items()[0]->IsFindButtonShown());
    EXPECT_EQ(container.Items()[1]->AmountText(), "<color=#FF0000>0</color>/2");

    // 1 + 3 = 4 is exactly what is needed. Having just enough counts as enough, so both the red
    // and the find button go.
    f.world->Inventory.Add(Wood(), 3, canopy::ItemSource::Unknown);
    container.Items()[0]->UpdateValues();
    EXPECT_EQ(container.Items()[0]->AmountText(), "4/4");
    EXPECT_FALSE(container.Items()[0]->IsFindButtonShown());

    // Going from two costs to one must drop the surplus tile and give the remaining one the new
    // data, here stone where wood stood before.
    container.UpdateContainer({ItemReward(Stone(), 2, canopy::ItemSource::Unknown)}, false);
    ASSERT_EQ(container.Items().size(), 1u);
    EXPECT_EQ(container.Items()[0]->Data.GetItemType(), Stone());
}

TEST_F(RewardWidgetsTest, ACostTileSetUpTwiceRaisesItsFindSignalOncePerClick) {
    auto* tile = Tile<canopy::ItemRewardItem>("ItemRewardItem", {{"showCurrentInventoryCount", true}}, true);
    tile->GetSceneObject().SetActive(true);
    const ItemReward reward(Wood(), 3, canopy::ItemSource::Unknown);
    tile->Setup(reward);
    // The second Setup is the point of the test: if each one added a click listener and kept the
    // last, a single click would list the wood twice.
    tile->Setup(reward);
    std::vector<const canopy::ItemType*> asked;
    tile->FindResourceClickedSignal.AddListener([&asked](const canopy::ItemType* type) { asked.push_back(type); });
    tile->GetSceneObject().FindByPath("FindButton")->GetComponent<canopy::AnimatedButton>()->OnClick.Dispatch();
    EXPECT_EQ(asked, std::vector<const canopy::ItemType*>{Wood()});
}

TEST_F(RewardWidgetsTest, APlainCostTileReadsItsAmountBetweenItsMarks) {
    auto* tile = Tile<canopy::ItemRewardItem>("ItemRewardItem", {{"beforeChar", "x"}, {"afterChar", "!"}});
    tile->GetSceneObject().SetActive(true);
    // Without showCurrentInventoryCount the text is just the amount between its marks, with no
    // owned count.
    tile->Setup(ItemReward(Wood(), 7, canopy::ItemSource::Unknown));
    EXPECT_EQ(tile->AmountText(), "x7!");
}

TEST_F(RewardWidgetsTest, RewardTilesShowTheAmountWithOrWithoutAnX) {
    const auto wood = std::make_shared<ItemReward>(Wood(), 12, canopy::ItemSource::Unknown);
    const auto points = std::make_shared<canopy::ExperienceReward>(5);
    auto* plain = Tile<canopy::RewardItem>("RewardItem");
    plain->GetSceneObject().SetActive(true);
    plain->Setup(wood);
    EXPECT_EQ(plain->AmountText(), "12");
    auto* marked = Tile<canopy::RewardItem>("RewardItem", {{"addXToAmount", true}});
    marked->GetSceneObject().SetActive(true);
    // The x follows the number, so 5 points read 5x. The two tiles also show that one widget takes
    // item rewards and experience alike.
    marked->Setup(points);
    EXPECT_EQ(marked->AmountText(), "5x");
    const auto* icon = marked->GetSceneObject().FindByPath("Icon")->GetComponent<engine::UiImage>();
    EXPECT_EQ(icon->color, canopy::ItemIconStyle::ColorOf(points->Sprite())) << "the icon is drawn as the reward's colour";
}

TEST_F(RewardWidgetsTest, RequirementAndRewardDataReadOwnedOverNeededOrAQuestionMark) {
    // With 5 stone and no wood, needing 3 of each gives one requirement that is short, 0 of 3 in
    // red, and one that is met, 5 of 3 in green.
    f.world->Inventory.Add(Stone(), 5, canopy::ItemSource::Unknown);
    const std::vector<ItemReward> needs = {ItemReward(Wood(), 3, canopy::ItemSource::Unknown),
                                           ItemReward(Stone(), 3, canopy::ItemSource::Unknown)};
    const auto requirements = ImageTextWidget::CreateRequirementData(needs);
    ASSERT_EQ(requirements.size(), 2u);
    EXPECT_EQ(requirements[0], ImageTextWidget::Data(needs[0].Sprite(), 0, 3, ImageTextWidget::TextColor::Red));
    EXPECT_EQ(requirements[1].Color, ImageTextWidget::TextColor::Green);
    const auto rewards = ImageTextWidget::CreateRewardData(needs);
    // A reward has no owned count to compare with. Its required amount is this marker, and the
    // widget shows it as a question mark.
    EXPECT_EQ(rewards[1].RequiredAmount, ImageTextWidget::Data::UnknownAmount);

    // With whenEnough set, both numbers are shown even when the need is met, as in 5/3, and
    // onlyCurrent changes nothing in these rows. With it off, 3 of 3 shrinks to 3, while 1 of 3
    // reads 1/3, or just 3, the needed amount, when onlyCurrent is set.
    const struct {
        bool whenEnough, onlyCurrent;
        ImageTextWidget::Data data;
        const char* text;
    } cases[] = {
        {true, true, requirements[0], "0/3"},
        {true, true, requirements[1], "5/3"},
        {true, true, rewards[1], "?"},
        {false, false, ImageTextWidget::Data("", 3, 3, ImageTextWidget::TextColor::Green), "3"},
        {false, false, ImageTextWidget::Data("", 1, 3, ImageTextWidget::TextColor::Red), "1/3"},
        {false, true, ImageTextWidget::Data("", 1, 3, ImageTextWidget::TextColor::Red), "3"},
    };
    // One widget goes through all the cases, so each Setup must fully replace the text and colour
    // of the one before.
    auto* widget = Tile<ImageTextWidget>("ImageTextWidget", {{"overrideTextColors", true}});
    widget->GetSceneObject().SetActive(true);
    for (const auto& c : cases) {
        widget->showCurrentAmountWhenEnough = c.whenEnough;
        widget->showOnlyCurrentAmount = c.onlyCurrent;
        widget->Setup(c.data);
        EXPECT_EQ(widget->AmountText(), c.text);
        if (c.data.Color == ImageTextWidget::TextColor::Red) {
            EXPECT_EQ(widget->TextColorNow(), widget->redColor);
        }
    }
}

TEST_F(RewardWidgetsTest, ARewardWidgetSignsItsAmountAndMarksAnItemRewardTheInventoryLacks) {
    const auto wood = std::make_shared<ItemReward>(Wood(), 12, canopy::ItemSource::Unknown);
    const struct {
        bool plus;
        const char* text;
    } cases[] = {{true, "+12"}, {false, "12"}};
    for (const auto& c : cases) {
        // The plus sign is a setting of the template, so each case builds a widget of its own.
        auto* widget = Tile<canopy::RewardWidget>("RewardWidget", {{"includePlusSign", c.plus}});
        widget->GetSceneObject().SetActive(true);
        widget->Setup(wood);
        EXPECT_EQ(widget->AmountText(), c.text);
    }
    auto* widget = Tile<canopy::RewardWidget>("RewardWidget", {{"notEnoughResourceColor", "#FF0000"}});
    widget->GetSceneObject().SetActive(true);
    widget->Setup(wood);
    // Taken with no wood in the inventory: Setup alone does not mark the shortage, only the check
    // below does. That makes this colour the reference for the rest of the test.
    const engine::Vector4 normal = widget->AmountColor();
    f.world->Inventory.Add(Wood(), 5, canopy::ItemSource::Unknown);
    widget->CheckResourcesInInventory();
    // 5 of 12 wood is short. The six digits of #FF0000 carry no alpha, which is read as 1.
    EXPECT_EQ(widget->AmountColor(), engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f));
    // 5 + 7 = 12 meets the amount exactly, and the check must then put the normal colour back.
    f.world->Inventory.Add(Wood(), 7, canopy::ItemSource::Unknown);
    widget->CheckResourcesInInventory();
    EXPECT_EQ(widget->AmountColor(), normal);
    widget->Setup(std::make_shared<canopy::ExperienceReward>(3));
    widget->CheckResourcesInInventory();
    EXPECT_EQ(widget->AmountColor(), normal) << "only item rewards are checked";
}

TEST_F(RewardWidgetsTest, PictureItemsShowTheirSpriteAndAToggleItsOnOrOffSprite) {
    auto* picture = Tile<canopy::ImageWidget>("ImageWidget");
    canopy::ImageWidgetContainer pictures(picture);
    pictures.UpdateContainer({"Icons/Characters/Lina", "Icons/Characters/Tomo"}, false);
    ASSERT_EQ(pictures.Items().size(), 2u);
    const auto* icon = pictures.Items()[1]->GetSceneObject().FindByPath("Icon")->GetComponent<engine::UiImage>();
    // Icons are told apart by colour: ColorOf derives one from the sprite's name, so a match shows
    // that the second tile got the second picture.
    EXPECT_EQ(icon->color, canopy::ItemIconStyle::ColorOf("Icons/Characters/Tomo"));

    // The path in the image field starts at the tile itself, hence Tile/Icon, while the lookup
    // below starts inside the tile and asks for Icon alone.
    auto* toggle = Tile<canopy::ToggleImageItem>(
        "ToggleImageItem", {{"image", "Tile/Icon"}, {"toggleOnSprite", "Icons/On"}, {"toggleOffSprite", "Icons/Off"}});
    const auto* image = toggle->GetSceneObject().FindByPath("Icon")->GetComponent<engine::UiImage>();
    // Unlike the other tests, this one never wakes the tile, so Setup has to do it.
    for (const bool on : {true, false}) {
        toggle->Setup(on);
        EXPECT_TRUE(toggle->GetSceneObject().ActiveSelf()) << "woken again by every setup";
        EXPECT_EQ(image->color, canopy::ItemIconStyle::ColorOf(on ? "Icons/On" : "Icons/Off"));
    }
}

class DropEffectsTest : public RewardWidgetsTest {
protected:
    void SetUp() override {
        screen = f.Screen<canopy::UIEffectsScreen>(
            "UIEffectsScreen", {{{"$type", "UIEffectsScreen"}, {"itemDropInterval", 0.1}}},
            {Node("Template", {{{"$type", "UIEffectsScreenItem"}}}, {Node("Visual", {Image()}, {Label("Initial")})}, false)});
        // Such an assertion needs a function that returns void, which is why the screen is made in
        // SetUp and not in a constructor. If it fails, the test body is not run.
        ASSERT_NE(screen, nullptr);
    }
    // The live (not retired) icons under the screen.
    std::vector<canopy::UIEffectsScreenItem*> Playing() const {
        // Retired icons stay below the screen until they are reused, so being a child does not
        // mean being in play. The list keeps the order of the children, which lets a test pick the
        // third icon of a call.
        std::vector<canopy::UIEffectsScreenItem*> playing;
        for (const auto& child : screen->GetSceneObject().Children())
            if (auto* item = child->GetComponent<canopy::UIEffectsScreenItem>())
                if (item != screen->Template() && !item->IsRetired && child->ActiveSelf()) playing.push_back(item);
        return playing;
    }
    // One is taken off for the template. Parked icons still count, so this number grows only when
    // a new icon is made and not when one is reused.
    std::size_t Copies() const { return screen->GetSceneObject().ChildCount() - 1; }

    canopy::UIEffectsScreen* screen = nullptr;
};

TEST_F(DropEffectsTest, IconsOfOneCallAreStaggeredByTheInterval) {
    screen->PlayDropItemEffect(Wood(), 0, engine::Vector3(0.0f));
    EXPECT_EQ(Copies(), 0u) << "an amount of 0 plays nothing";
    screen->PlayDropItemEffect(Wood(), 3, engine::Vector3(0.0f));
    EXPECT_EQ(Playing().size(), 1u) << "the first icon plays at once";
    // With an interval of 0.1 s the icons are due at 0, 0.1 and 0.2 s. At 0.12 s two have started,
    // and at 0.12 + 0.1 = 0.22 s all three.
    f.Seconds(0.12f);
    EXPECT_EQ(Playing().size(), 2u);
    f.Seconds(0.1f);
    EXPECT_EQ(Playing().size(), 3u);
}

TEST_F(DropEffectsTest, TheRewardFormPlaysOneIconPerUnitWithItsRewardsLook) {
    screen->PlayDropItemEffect({ItemReward(Wood(), 2, canopy::ItemSource::Unknown), ItemReward(Stone(), 1, canopy::ItemSource::Unknown)},
                               engine::Vector3(1.0f, 0.0f, 2.0f));
    // Two wood and one stone make three icons, the last due at 0.2 s. At 0.25 s all have started
    // and none has yet retired.
    f.Seconds(0.25f);
    const auto playing = Playing();
    ASSERT_EQ(playing.size(), 3u);
    const auto* image = playing[2]->GetSceneObject().FindByPath("Visual")->GetComponent<engine::UiImage>();
    // The alpha is left out of the comparison by narrowing both colours to three parts, so only
    // the hue has to match.
    EXPECT_EQ(engine::Vector3(image->color), engine::Vector3(canopy::ItemIconStyle::ColorOf(Stone()->Sprite)));
    EXPECT_EQ(playing[2]->WorldPosition(), engine::Vector3(1.0f, 0.0f, 2.0f));
}

TEST_F(DropEffectsTest, IconsReturnToThePoolAndAreReusedOnlyOnceRetired) {
    screen->PlayDropItemEffect(Wood(), engine::Vector3(0.0f));
    screen->PlayDropItemEffect(Wood(), engine::Vector3(0.0f));
    EXPECT_EQ(Copies(), 2u) << "a busy icon is not reused";
    // Longer than an icon's 2.6 s, so both have retired by now.
    f.Seconds(3.0f);
    EXPECT_TRUE(Playing().empty()) << "each retires about 2.6 s after it started";
    EXPECT_EQ(canopy::UIEffectsScreenItem::RetiredCount(screen->Template()), 2u);
    screen->PlayDropItemEffect(Wood(), engine::Vector3(0.0f));
    EXPECT_EQ(Copies(), 2u) << "a retired icon is reused";

    canopy::UIEffectsScreenItem* item = Playing().front();
    // Reusing one icon left a single one parked. The first Retire brings the count back to 2, and
    // a second parking of the same icon would make it 3 and let two later drops share it.
    item->Retire();
    item->Retire();
    EXPECT_EQ(canopy::UIEffectsScreenItem::RetiredCount(screen->Template()), 2u) << "retiring twice parks it once";
}

}  // namespace
