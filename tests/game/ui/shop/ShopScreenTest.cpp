// The shop: five packs smallest first with their Suns, trees and prices; a
// purchase under the waiting overlay that buys once however often the tile
// is tapped, its thank-you popup paying the Suns as pickups once, and the
// failure alert; and every way into the shop opening it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ItemType.h"
#include "game/services/DesktopStoreBackend.h"
#include "game/services/IIAPService.h"
#include "game/services/InAppPurchasing.h"
#include "game/services/ItemSource.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/HardCurrencyRestoreScreen.h"
#include "game/ui/screens/PendingScreen.h"
#include "game/ui/shop/IAPThankScreen.h"
#include "game/ui/shop/ShopScreen.h"
#include "game/ui/shop/ShopScreenGodRayWidget.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"
#include "game/world/World.h"
#include "tests/game/ui/HudFixture.h"

namespace {

using canopy::ProductID;
using namespace hud_test;

// Prices by pack; a purchase waits for Complete or Fail, which grant and
// answer as the purchase service does.
class ScriptedPurchases : public canopy::IIAPService {
public:
    // Ready from the start, so no test has to initialize it.
    bool IsInitialized() const override { return true; }
    void Initialize() override {}
    // Keeps both callbacks until the test calls Complete or Fail, which leaves the purchase open
    // for as long as a test wants to look at the waiting state. A second request in that time is
    // answered with failure at once and is not listed in asked.
    void Purchase(ProductID product, Callback success, Callback failed) override {
        if (running) {
            if (failed) failed();
            return;
        }
        asked.push_back(product);
        running = true;
        onSuccess = std::move(success);
        onFailure = std::move(failed);
    }
    void RestoreProducts(Callback, Callback) override {}
    // The price is the product's enum number, so each tile can be matched to its own product. The
    // large pack answers "?", as a store does that knows no price.
    std::string GetLocalizedPrice(ProductID product, bool) const override {
        return product == ProductID::hard_currency_large ? "?" : "€" + std::to_string(static_cast<int>(product));
    }
    // Chosen so that the trees worked out from the price, 5.25 / 3.5 = 1.5, differ from the 2.5
    // the medium pack lists; the thanks test can then tell which of the two is shown.
    float GetPrice(ProductID product) const override { return product == ProductID::hard_currency_medium ? 5.25f : 3.5f; }

    // The Suns are in the inventory before success is answered, because the popup opened by that
    // callback works with Suns already owned. running is cleared first, so the callback could
    // start another purchase. The amount is the test's choice and is not compared with the pack.
    void Complete(int suns) {
        running = false;
        canopy::World::Instance()->Inventory.Add(canopy::ItemType::HardCurrency(), suns, canopy::ItemSource::IAP);
        if (onSuccess) onSuccess();
    }
    void Fail() {
        running = false;
        if (onFailure) onFailure();
    }

    // Accepted purchases only, in order; a request refused because another was running leaves no
    // trace here.
    std::vector<ProductID> asked;
    bool running = false;
    Callback onSuccess;
    Callback onFailure;
};

json Pack(const char* product, int suns, float trees) {
    return {{"ProductID", product}, {"Suns", suns}, {"RealLifeTrees", trees}};
}

// Puts up the shop with the thanks, waiting and alert screens it leads to, over a scripted
// purchase service. The library and the service are set before the shop is built, as its tiles are
// filled from both.
class ShopScreenTest : public ::testing::Test {
protected:
    ShopScreenTest() {
        f.content_.Write("Texts/Languages.json", json::array({{{"name", "English"}, {"code", "en"}}}));
        // The doubled backslash puts a backslash and an n into the text, not a line break; the
        // thanks popup is expected to show a real one in its place.
        f.content_.Write("Texts/English.json",
                         {{"UI/Screen/Shop/TreesInRealWorldHeaderSingle", "{trees} tree"},
                          {"UI/Screen/Shop/TreesInRealWorldHeaderPlural", "{trees} trees"},
                          {"UI/Screen/IAPCompleted/TreesPlantedSingle", "Plants\\n{trees} tree"},
                          {"UI/Screen/IAPCompleted/TreesPlantedMultiple", "Plants\\n{trees} trees"},
                          {"UI/Screen/Alert/PurchaseFailed/Title", "Failed"},
                          {"UI/Screen/Alert/PurchaseFailed/Description", "Try later"},
                          {"UI/Screen/Alert/PurchaseFailed/Button", "OK"}});
        // Listed out of order, with the smallest pack fourth, so that the shop has to sort them
        // itself.
        f.AddResource("IAPLibrary", {{"$type", "IAPLibrary"},
                                     {"guid", "dddddddd-0000-4000-8000-0000000000a1"},
                                     {"iaps",
                                      {Pack("hard_currency_small", 100, 1.0f), Pack("hard_currency_medium", 250, 2.5f),
                                       Pack("hard_currency_large", 600, 5.0f), Pack("hard_currency_extra_small", 30, 0.5f),
                                       Pack("hard_currency_extra_large", 1600, 15.0f)}}});
        canopy::InAppPurchasing::SetService(purchases);
        // Copied into each popup's children, as the shop, the thanks, the alert and the offer are
        // all left through the same two buttons.
        popupButtons = {Button("Background"), Button("CloseButton")};
        // An inactive template that the shop copies for each pack, naming the copy after its
        // product; Buy relies on those names. The ribbon is bound to one product and must show on
        // that tile alone.
        json pack = Node("Pack", {Image(), {{"$type", "AnimatedButton"}}, {{"$type", "ShopScreenItem"}}},
                         {Label("Suns"), Label("Trees"), Node("Price", {Image()}, {Label("Text")}),
                          Node("Ribbon", {{{"$type", "ShopScreenItemComponent"}, {"productID", "hard_currency_extra_large"}}})},
                         false);
        json shopParts = popupButtons;
        shopParts.push_back(Node("Panel", {Image()}, {Node("Packs", json::array(), {pack})}));
        shop = f.Screen<canopy::ShopScreen>("Shop", {{{"$type", "ShopScreen"}}}, shopParts);
        json thankParts = popupButtons;
        thankParts.push_back(Node("Panel", {Image()},
                                  {Label("Trees"), Button("CollectButton"),
                                   Node("Reward", {{{"$type", "ItemRewardItem"}}}, {Node("Icon", {Image()}), Label("Amount")})}));
        thanks = f.Screen<canopy::IAPThankScreen>("Thanks", {{{"$type", "IAPThankScreen"}}}, thankParts);
        pending = f.Screen<canopy::PendingScreen>("Pending", {{{"$type", "PendingScreen"}}}, json::array());
        json alertParts = popupButtons;
        alertParts.push_back(Node("Panel", {Image()},
                                  {Label("Header"), Label("Description"), Button("MainButton", {Label("Label")})}));
        alert = f.Screen<canopy::AlertScreen>("Alert", {{{"$type", "AlertScreen"}}}, alertParts);
        f.Frames(2);
    }
    // The purchase service is held statically, so the scripted one has to be dropped before the
    // next test builds its own.
    ~ShopScreenTest() override { canopy::InAppPurchasing::ResetForRestart(); }

    int Suns() const { return f.world->Inventory.GetAmount(canopy::ItemType::HardCurrency()); }
    // Sends the press and the click a real tap would, then runs 20 frames for the button and the
    // screens to respond. It calls the component directly, so a popup lying on top does not block
    // it. A failed ASSERT leaves only this function, and the calling test goes on.
    void Press(canopy::AbstractScreen<void>* screen, const std::string& path) {
        engine::SceneObject* node = screen->GetSceneObject().FindByPath(path);
        ASSERT_NE(node, nullptr) << path;
        auto* mediator = node->GetComponent<canopy::AnimatedButtonMediator>();
        ASSERT_NE(mediator, nullptr) << path;
        mediator->OnPointerDown({});
        mediator->OnPointerClick({});
        f.Frames(20);
    }
    // Only asks for the purchase. With the scripted service it stays open until the test completes
    // or fails it.
    void Buy(const std::string& pack) {
        shop->Show();
        f.Frames(2);
        Press(shop, "Panel/Packs/" + pack);
    }

    // Declared first, so it is built before the other members and destroyed after them; the
    // constructor and destructor bodies can both rely on it.
    HudFixture f;
    // Shared with the purchasing service, so the test can answer the very purchase the shop asked
    // for.
    std::shared_ptr<ScriptedPurchases> purchases = std::make_shared<ScriptedPurchases>();
    json popupButtons;
    canopy::ShopScreen* shop = nullptr;
    canopy::IAPThankScreen* thanks = nullptr;
    canopy::PendingScreen* pending = nullptr;
    canopy::AlertScreen* alert = nullptr;
};

TEST_F(ShopScreenTest, FivePacksSmallestFirstShowTheirSunsTreesAndPrices) {
    // Halves are written as a fraction sign, and half a tree still takes the singular text: 0.5
    // gives "½ tree", 2.5 gives "2½ trees". The digits in the prices are the products' enum
    // numbers from the scripted service, not a rank.
    const struct {
        const char* pack;
        const char* suns;
        const char* trees;
        const char* price;
        bool ribbon;
    } rows[] = {
        {"hard_currency_extra_small", "30", "\u00BD tree", "€3", false},
        {"hard_currency_small", "100", "1 tree", "€0", false},
        {"hard_currency_medium", "250", "2\u00BD trees", "€1", false},
        {"hard_currency_large", "600", "5 trees", "?", false},
        {"hard_currency_extra_large", "1600", "15 trees", "€4", true},
    };
    const std::vector<canopy::ShopScreenItem*>& tiles = shop->Tiles();
    // Has to stop the test here, as the loop indexes the five rows by tile.
    ASSERT_EQ(tiles.size(), 5u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->GetSceneObject().Name(), rows[i].pack);
        EXPECT_EQ(tiles[i]->SunsText(), rows[i].suns) << rows[i].pack;
        EXPECT_EQ(tiles[i]->TreesText(), rows[i].trees) << rows[i].pack;
        EXPECT_EQ(tiles[i]->PriceText(), rows[i].price) << rows[i].pack;
        EXPECT_EQ(tiles[i]->GetSceneObject().FindByPath("Ribbon")->ActiveSelf(), rows[i].ribbon) << rows[i].pack;
    }
}

TEST_F(ShopScreenTest, ADoubleTapBuysOnceAndTheThanksNameTheTreesOfThePrice) {
    const int before = Suns();
    Buy("hard_currency_medium");
    // Both taps come while the first purchase is still open: one on the same pack, one on another.
    Press(shop, "Panel/Packs/hard_currency_medium");
    Press(shop, "Panel/Packs/hard_currency_small");
    EXPECT_EQ(purchases->asked, std::vector<ProductID>{ProductID::hard_currency_medium}) << "one purchase for the taps";
    EXPECT_TRUE(pending->IsShowing());
    // This is the check that catches a tap let through: the scripted service would refuse it
    // without listing it, so asked would still hold one product, but the failure would bring up
    // the alert.
    EXPECT_FALSE(alert->IsShowing()) << "taps while buying are not failures";

    // The answer arrives inside this call, and the checks follow without a frame in between, so
    // closing the overlay and the shop and opening the thanks must all happen in the callback.
    purchases->Complete(250);
    EXPECT_FALSE(pending->IsShowing());
    EXPECT_FALSE(shop->IsShowing());
    ASSERT_TRUE(thanks->IsShowing());
    // Worked out from prices, the medium pack's over 3.5, and not read from the pack's 2.5 trees.
    // Unlike the tiles, the popup writes the half as a decimal.
    EXPECT_EQ(thanks->TreesText(), "Plants\n1.5 trees") << "5.25 / 3.5";
    EXPECT_EQ(thanks->ShownSuns(), 250);
    EXPECT_EQ(Suns(), before + 250);
    EXPECT_FLOAT_EQ(f.runtime->Prefs().GetFloat(canopy::ShopScreen::TREES_PLANTED_KEY), 1.5f);
}

TEST_F(ShopScreenTest, EveryWayOutOfTheThanksCollectsOnceAndShowsTheShopAgain) {
    for (const char* way : {"Background", "CloseButton", "Panel/CollectButton"}) {
        Buy("hard_currency_small");
        purchases->Complete(100);
        ASSERT_TRUE(thanks->IsShowing()) << way;
        // Read after the purchase was granted, so it already includes the 100 Suns.
        const int bought = Suns();
        const std::size_t events = f.analytics->events.size();
        // Two direct calls and then the way out make three chances to pay; only the first may do
        // so.
        thanks->Collect();
        thanks->Collect();
        Press(thanks, way);
        // Collecting takes the bought Suns out and pays them back as pickups, so the sum must not
        // move. A full second round would leave it unchanged too, which is why the spend events
        // are counted as well.
        EXPECT_EQ(Suns(), bought) << way << ": paid back as pickups, once";
        int spends = 0;
        // Starts behind the events from before collecting, so the purchase itself is left out; the
        // rfind comparison adds 1 for an event beginning with "itemSpend".
        for (std::size_t i = events; i < f.analytics->events.size(); ++i)
            spends += f.analytics->events[i].rfind("itemSpend", 0) == 0;
        EXPECT_EQ(spends, 1) << way;
        EXPECT_FALSE(thanks->IsShowing()) << way;
        EXPECT_TRUE(shop->IsShowing()) << way;
        EXPECT_TRUE(shop->IsAmbiencePlaying()) << way;
        EXPECT_FALSE(thanks->RewardCollected()) << way << ": the next showing pays again";
        // Hidden so that the next round has to show the shop again for its own check to mean
        // anything.
        shop->Hide();
    }
}

TEST_F(ShopScreenTest, BoughtSunsReachTheCounterOnceAsTheyFlyIn) {
    auto* counter = f.Screen<canopy::HardCurrencyScreen>(
        "HardCurrencyScreen", {{{"$type", "HardCurrencyScreen"}}},
        {Node("Panel", {Image()}, {Label("Amount"), Node("Icon", {Image()}), Button("AddButton")})});
    counter->Show();
    f.Frames(2);
    // Taken once the counter has settled, as the base for both purchases in this test.
    const int before = counter->ShownAmount();
    Buy("hard_currency_small");
    purchases->Complete(100);
    EXPECT_EQ(counter->ShownAmount(), before) << "held back while the thanks show";
    Press(thanks, "Panel/CollectButton");
    // Follows the largest number on the way up. A counter that took in both the inventory's new
    // total and the arriving pickups would go past before + 100.
    int highest = 0;
    // The pickups need a varying number of frames to land, so this waits for the amount and gives
    // up after 900.
    const bool landed = f.FramesUntil(
        [&] {
            highest = std::max(highest, counter->ShownAmount());
            return counter->ShownAmount() == before + 100;
        },
        900);
    EXPECT_TRUE(landed) << "counted up as the pickups land";
    EXPECT_LE(highest, before + 100);

    // Hidden some other way than collecting, the Suns stay and show at once.
    Buy("hard_currency_small");
    purchases->Complete(100);
    // Closes the popup without collecting, so no pickups fly. The counter must then stop holding
    // the Suns back: 100 from the first purchase and 100 from this one make 200.
    thanks->Hide();
    f.Frames(2);
    EXPECT_EQ(counter->ShownAmount(), before + 200);
}

TEST_F(ShopScreenTest, AFailedPurchaseShowsTheAlertOverTheOpenShop) {
    const int before = Suns();
    Buy("hard_currency_large");
    purchases->Fail();
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_FALSE(pending->IsShowing());
    ASSERT_TRUE(alert->IsShowing());
    // The title comes from the PurchaseFailed texts, which shows that this is the purchase alert
    // and not some other use of the same screen.
    EXPECT_EQ(alert->GetSceneObject().FindByPath("Panel/Header")->GetComponent<engine::Text>()->GetText(), "Failed");
    EXPECT_FALSE(thanks->IsShowing());
    EXPECT_EQ(Suns(), before);
    // The alert is still up, but Press reaches the tile directly. A second entry in asked means
    // that the shop left its buying state when the failure came in.
    Press(shop, "Panel/Packs/hard_currency_small");
    EXPECT_EQ(purchases->asked.size(), 2u) << "the shop buys again after a failure";
}

TEST_F(ShopScreenTest, OnTheDesktopStoreAPurchaseFailsAndChangesNothing) {
    // Drops the scripted service first, then names the backend before initializing, so that
    // purchases go through the real service on top of the desktop store.
    canopy::InAppPurchasing::ResetForRestart();
    canopy::InAppPurchasing::UseBackend(std::make_shared<canopy::DesktopStoreBackend>());
    canopy::InAppPurchasing::Initialize();
    const int before = Suns();
    // Counted after initializing, so that only events caused by the purchase are looked at below.
    const std::size_t events = f.analytics->events.size();
    // Nobody calls Fail here: the store turns the purchase down by itself within the frames that
    // Buy runs.
    Buy("hard_currency_medium");
    // The tiles were first filled from the scripted service, which gave this pack "€1", so showing
    // the shop must ask for the prices again.
    EXPECT_EQ(shop->Tiles()[2]->PriceText(), "?") << "the desktop store knows no prices";
    ASSERT_TRUE(alert->IsShowing());
    EXPECT_TRUE(shop->IsShowing());
    EXPECT_FALSE(pending->IsShowing());
    EXPECT_FALSE(thanks->IsShowing());
    EXPECT_EQ(Suns(), before);
    // The default of -1 comes back only if the key was never written; a stored 0 would show as 0
    // and fail.
    EXPECT_FLOAT_EQ(f.runtime->Prefs().GetFloat(canopy::ShopScreen::TREES_PLANTED_KEY, -1.0f), -1.0f);
    for (std::size_t i = events; i < f.analytics->events.size(); ++i)
        EXPECT_NE(f.analytics->events[i].rfind("iap", 0), 0u) << f.analytics->events[i];
}

TEST_F(ShopScreenTest, EveryWayIntoTheShopOpensIt) {
    auto* hud = f.Screen<canopy::HardCurrencyScreen>(
        "HardCurrencyScreen", {{{"$type", "HardCurrencyScreen"}}},
        {Node("Panel", {Image()}, {Label("Amount"), Node("Icon", {Image()}), Button("AddButton")})});
    json buyParts = popupButtons;
    buyParts.push_back(Node("Panel", {Image()},
                            {Label("Header"), Node("Costs", json::array(), {Node("Item", {{{"$type", "ItemRewardItem"}}})}),
                             Button("BuyButton", {Label("Price")})}));
    auto* popup = f.Screen<canopy::BuyWithHardCurrencyScreen>("Buy", {{{"$type", "BuyWithHardCurrencyScreen"}}}, buyParts);
    f.Frames(2);
    const canopy::ItemType* sun = canopy::ItemType::HardCurrency();
    const canopy::ItemType* wood = f.Find<canopy::ItemType>(testing_support::WorldFixture::WOOD);
    // Each row is one way in, with the origin it must report. The order counts: the last row uses
    // up all Suns and leaves the offer open, which is checked after the loop.
    const struct {
        const char* way;
        std::function<void()> open;
        const char* origin;
    } ways[] = {
        {"the HUD's plus",
         [&] {
             hud->Show();
             f.Frames(2);
             Press(hud, "Panel/AddButton");
         },
         "Suns in HUD"},
        {"a need of Suns",
         [&] { popup->Offer("speed up", "", {canopy::ItemReward(sun, 3, canopy::ItemSource::BoughtWithHardCurrency)}, {}, {}); },
         "speed up"},
        {"too few Suns to buy the missing",
         [&] {
             // With no Suns left, the button cannot pay for the missing wood, so pressing it has
             // to lead to the shop.
             f.world->Inventory.Remove(sun, Suns(), canopy::ItemSource::Unknown);
             popup->Offer("order", "", {canopy::ItemReward(wood, 40, canopy::ItemSource::BoughtWithHardCurrency)}, {}, {});
             Press(popup, "Panel/BuyButton");
         },
         "order"},
    };
    for (const auto& way : ways) {
        // Closed before each way, so a shop left open by the one before cannot pass for this
        // one's.
        shop->Hide();
        const std::vector<std::string> before = f.analytics->events;
        way.open();
        EXPECT_TRUE(shop->IsShowing()) << way.way;
        // Only the events added by this way are searched, as an earlier one may have reported the
        // shop opening too.
        const std::vector<std::string> added(f.analytics->events.begin() + before.size(), f.analytics->events.end());
        EXPECT_NE(std::find(added.begin(), added.end(), std::string("uiShopOpened:") + way.origin), added.end()) << way.way;
    }
    // Left open by the last way, so that the player is back at the offer after buying Suns.
    EXPECT_TRUE(popup->IsShowing()) << "the shop opens over the offer";
}

TEST_F(ShopScreenTest, NothingMissingOpensNoOffer) {
    json buyParts = popupButtons;
    buyParts.push_back(Node("Panel", {Image()},
                            {Label("Header"), Node("Costs", json::array(), {Node("Item", {{{"$type", "ItemRewardItem"}}})}),
                             Button("BuyButton", {Label("Price")})}));
    auto* popup = f.Screen<canopy::BuyWithHardCurrencyScreen>("Buy", {{{"$type", "BuyWithHardCurrencyScreen"}}}, buyParts);
    f.Frames(2);
    // With an empty list of missing items there is nothing to sell, and false tells the caller
    // that no offer was made.
    EXPECT_FALSE(popup->Offer("nothing", "", {}, {}, {}));
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(shop->IsShowing());
}

TEST_F(ShopScreenTest, TheRestoreNoticeHidesWithItsButton) {
    auto* notice = f.Screen<canopy::HardCurrencyRestoreScreen>("Restore", {{{"$type", "HardCurrencyRestoreScreen"}}},
                                                               {Node("Panel", {Image()}, {Button("Button")})});
    f.Frames(2);
    // Starts out hidden: a screen that is merely built must not appear before Show.
    EXPECT_FALSE(notice->GetSceneObject().ActiveSelf());
    notice->Show();
    EXPECT_TRUE(notice->GetSceneObject().ActiveSelf());
    Press(notice, "Panel/Button");
    // Both are checked, as the showing flag and the object's active state are separate; Press has
    // run enough frames for the hiding to finish.
    EXPECT_FALSE(notice->IsShowing());
    EXPECT_FALSE(notice->GetSceneObject().ActiveSelf());
}

}  // namespace

// Needs no shop, so it sets up a HUD fixture of its own instead of the larger one above.
TEST(ShopScreenGodRayWidgetTest, RaysArePlacedEvenlyFromTheHiddenTemplateAndTheWheelTurnsEachFrame) {
    HudFixture f;
    auto* rays = f.Screen<canopy::ShopScreenGodRayWidget>(
        "Rays", {{{"$type", "ShopScreenGodRayWidget"}, {"amount", 4}, {"rotationSpeed", 0.5f}}},
        {Node("Ray", {Image()}, json::array(), false)});
    ASSERT_NE(rays, nullptr);
    // Places four rays and then three, so that the second call has to clear away the first call's
    // rays and not only add to them.
    rays->PlaceRays();
    rays->amount = 3;
    rays->PlaceRays();
    // Gives removed objects a frame to leave the tree before the children are counted: three rays
    // and the template make four.
    f.Frames(1);
    ASSERT_EQ(rays->images.size(), 3u) << "placing again replaces the rays";
    EXPECT_EQ(rays->GetSceneObject().ChildCount(), 4u) << "the earlier rays are gone, the template kept";
    EXPECT_FALSE(rays->image->GetSceneObject().ActiveSelf());
    for (std::size_t i = 0; i < rays->images.size(); ++i) {
        const engine::SceneObject& ray = rays->images[i]->GetSceneObject();
        EXPECT_TRUE(ray.ActiveSelf());
        // Turns the x axis by the ray's rotation and reads its direction. Three rays stand 360 / 3
        // = 120 degrees apart; the third, at 240, is expected as -120, because atan2 answers
        // between -180 and 180.
        const engine::Vector3 axis = ray.localRotation * engine::Vector3(1.0f, 0.0f, 0.0f);
        EXPECT_NEAR(glm::degrees(std::atan2(axis.y, axis.x)), std::remainder(120.0f * static_cast<float>(i), 360.0f), 1e-3f);
    }

    const float before = rays->Angle();
    // Ten frames at a speed of 0.5 make 5 degrees; the speed counts per frame, not per second.
    f.Frames(10);
    EXPECT_NEAR(rays->Angle() - before, 5.0f, 1e-3f) << "half a degree a frame, whatever the frame's length";
}
