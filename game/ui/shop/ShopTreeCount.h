#pragma once
// The real trees a pack stands for, as the shop's tiles and the thank-you
// popup write them. A tile shows the pack's authored count, a half as a
// small fraction; the thank-you popup shows what the store price plants:
// the price / 3.5, rounded to one decimal place.

#include <string>

namespace canopy {

class ShopTreeCount {
public:
    static constexpr float PRICE_PER_TREE = 3.5f;
    static constexpr const char* HALF_SPACE = "<size=15> </size>";
    static constexpr const char* HALF_FRACTION = "<size=32><b><sup>1</sup></b>/<b><sub>2</sub></b></size>";

    // The count of a tile: shortest decimal form, or a half as the fraction
    // markup (after the whole part when there is one).
    static std::string TileTrees(float realLifeTrees);
    static const char* TileHeaderTerm(float realLifeTrees);
    // The tile's translated text.
    static std::string TileText(float realLifeTrees);
    // The markup our text drawing lacks (sizes, bold, raised and lowered
    // digits) written as plain text: the fraction becomes "½".
    static std::string Readable(const std::string& markup);

    // price / 3.5 in single precision, read as 7 significant digits and
    // rounded to one decimal place, a half to the even neighbour.
    static float PlantedTrees(float price);
    static const char* PlantedTerm(float trees);
    // The popup's translated text, with its line breaks.
    static std::string PlantedText(float price);

    // The shortest decimal text that reads back as value ("1.5", "2").
    static std::string Shortest(float value);
};

}  // namespace canopy
