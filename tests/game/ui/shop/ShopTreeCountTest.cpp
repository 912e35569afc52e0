// The real trees of the shop: a tile's authored count with its half
// fraction and header, and the thank-you popup's price / 3.5 rounded to a
// tenth, a half to the even neighbour.

#include <gtest/gtest.h>

#include <string>

#include "game/ui/shop/ShopTreeCount.h"

namespace {

using canopy::ShopTreeCount;

const std::string HALF = ShopTreeCount::HALF_FRACTION;
const std::string SPACE = ShopTreeCount::HALF_SPACE;
constexpr const char* SINGLE = "UI/Screen/Shop/TreesInRealWorldHeaderSingle";
constexpr const char* PLURAL = "UI/Screen/Shop/TreesInRealWorldHeaderPlural";

TEST(ShopTreeCount, ATileShowsItsTreesWithAHalfAsAFraction) {
    const struct {
        float trees;
        std::string text;
        const char* term;
        std::string readable;
    } cases[] = {
        {2.5f, "2" + SPACE + HALF, PLURAL, "2\u00BD"},
        {0.5f, HALF, SINGLE, "\u00BD"},
        {1.5f, "1" + SPACE + HALF, PLURAL, "1\u00BD"},
        {3.0f, "3", PLURAL, "3"},
        {1.0f, "1", SINGLE, "1"},
        {0.25f, "0.25", SINGLE, "0.25"},
        {14.0f, "14", PLURAL, "14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShopTreeCount::TileTrees(c.trees), c.text) << c.trees;
        EXPECT_STREQ(ShopTreeCount::TileHeaderTerm(c.trees), c.term) << c.trees;
        EXPECT_EQ(ShopTreeCount::Readable(ShopTreeCount::TileTrees(c.trees)), c.readable) << c.trees;
    }
}

TEST(ShopTreeCount, APurchasePlantsItsPriceOverThreeAndAHalfRoundedToATenth) {
    const struct {
        float price;
        float trees;
        std::string text;
        const char* term;
    } cases[] = {
        {5.25f, 1.5f, "1.5", "UI/Screen/IAPCompleted/TreesPlantedMultiple"},
        {3.50f, 1.0f, "1", "UI/Screen/IAPCompleted/TreesPlantedSingle"},
        // 0.25 exactly: the half goes down to the even 0.2.
        {0.875f, 0.2f, "0.2", "UI/Screen/IAPCompleted/TreesPlantedSingle"},
        // 0.35000002 read as 7 digits is 0.3500000: up to the even 0.4.
        {1.225f, 0.4f, "0.4", "UI/Screen/IAPCompleted/TreesPlantedSingle"},
        {49.99f, 14.3f, "14.3", "UI/Screen/IAPCompleted/TreesPlantedMultiple"},
        {1.99f, 0.6f, "0.6", "UI/Screen/IAPCompleted/TreesPlantedSingle"},
        // The desktop store knows no price.
        {0.0f, 0.0f, "0", "UI/Screen/IAPCompleted/TreesPlantedSingle"},
    };
    for (const auto& c : cases) {
        const float trees = ShopTreeCount::PlantedTrees(c.price);
        EXPECT_FLOAT_EQ(trees, c.trees) << c.price;
        EXPECT_EQ(ShopTreeCount::Shortest(trees), c.text) << c.price;
        EXPECT_STREQ(ShopTreeCount::PlantedTerm(trees), c.term) << c.price;
    }
}

}  // namespace
