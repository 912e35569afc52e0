// The order panel on its own: the reward tile only for an item reward, a
// row's look by what the backpack holds and whether it was delivered, and
// one find click forwarded per press however often the panel refreshed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/game/ui/OrderScreenFixture.h"

namespace {

using namespace canopy;
using order_test::ROWS;

class OrderScreenTest : public ::testing::Test, protected order_test::OrderFixture {
protected:
    // The frame after Show gives the panel an update before its rows and tiles are read.
    void Shown(Order* order) {
        screen->Show(order);
        Frames(1);
    }
};

TEST_F(OrderScreenTest, TheRewardTileShowsOnlyForAnItemRewardAndTheExperienceAlways) {
    struct Case {
        const char* name;
        bool itemReward;
    };
    // Both orders go through the same screen, so the second case also proves that a tile shown for
    // the first order is hidden again.
    for (const Case& c : {Case{"with an item reward", true}, Case{"experience only", false}}) {
        Shown(HutOrder({{WOOD, 1}}, c.itemReward));
        EXPECT_EQ(screen->ShowsItemReward(), c.itemReward) << c.name;
        EXPECT_EQ(screen->ExperienceText(), "7") << c.name;
        if (c.itemReward) {
            EXPECT_EQ(At("OrderScreen/Panel/Rewards/Item/Amount")->GetComponent<engine::Text>()->GetText(), "2");
        }
    }
}

TEST_F(OrderScreenTest, ARowShowsItsCountsColourAndButtonsByTheBackpackAndADeliveredRowOnlyItsCheckMark) {
    struct Case {
        const char* name;
        int held;
        bool delivered;
        const char* text;
        bool shortOf;
    };
    // The delivered case holds 0 of the 2 needed, which would otherwise count as short. It shows
    // that delivery wins over the backpack: no Find button and no counts.
    const Case cases[] = {{"held", 3, false, "3/2", false}, {"short", 1, false, "1/2", true}, {"delivered", 0, true, "", false}};
    for (const Case& c : cases) {
        // Empties the backpack so that each case holds exactly its own count. Without this the
        // second case would hold 3 + 1 = 4 and read 4/2.
        world->Inventory.Remove(Item(WOOD), Held(WOOD), ItemSource::Unknown);
        Hold(WOOD, c.held);
        Order* order = HutOrder({{WOOD, 2}});
        // Set before the panel is shown, as the row takes its look from the order at that time.
        order->Items[0]->IsCompleted = c.delivered;
        Shown(order);
        ASSERT_EQ(screen->Rows().size(), 1u) << c.name;
        const OrderScreenItem* row = screen->Rows()[0];
        const std::string path = std::string(ROWS) + "Wood/";
        EXPECT_EQ(At(path + "Deliver")->ActiveSelf(), !c.delivered) << c.name;
        EXPECT_EQ(At(path + "Amount")->ActiveSelf(), !c.delivered) << c.name;
        EXPECT_EQ(At(path + "Check")->ActiveSelf(), c.delivered) << c.name;
        EXPECT_EQ(At(path + "Find")->ActiveSelf(), c.shortOf) << c.name;
        if (c.delivered) continue;
        EXPECT_EQ(row->AmountText(), c.text) << c.name;
        EXPECT_EQ(row->AmountColor(), c.shortOf ? OrderScreenItem::INSUFFICIENT_COLOR : OrderScreenItem::SUFFICIENT_COLOR) << c.name;
    }
}

TEST_F(OrderScreenTest, TwoRefreshesKeepOneFindConnectionPerRow) {
    Shown(HutOrder({{WOOD, 2}, {STONE, 1}}));
    std::vector<const ItemType*> asked;
    const engine::ScopedConnection finds =
        screen->FindResourceClickedSignal.Connect([&asked](const ItemType* item) { asked.push_back(item); });
    // With the first Show, each row has now been filled three times. If a refresh added a
    // connection and kept the old one, one click would be reported up to three times.
    screen->Refresh();
    screen->Refresh();
    Click(std::string(ROWS) + "Wood/Find");
    Click(std::string(ROWS) + "Stone/Find");
    // Comparing the whole list checks the number of reports as well as the item each row sends.
    EXPECT_EQ(asked, (std::vector<const ItemType*>{Item(WOOD), Item(STONE)}));
}

}  // namespace
