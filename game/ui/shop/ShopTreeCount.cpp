/*
 * Turns tree counts into display text along two paths. For a tile, TileText puts the authored
 * count, with a half as markup, into a translation, and Readable then reduces the markup to plain
 * text. For a purchase, PlantedText derives the count from the price, and the rounded number picks
 * the wording as well as the figure.
 */
#include "game/ui/shop/ShopTreeCount.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/services/Localization.h"

namespace canopy {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is not scanned again. An empty
    // from would match everywhere, so it must have content.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Integer division of a non-negative value, a half going to the even quotient.
std::int64_t DivideHalfEven(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    const std::int64_t twice = (value % divisor) * 2;
    // Dividing by 10, 25 gives 2 because the quotient is even, while 35 gives 4.
    if (twice > divisor || (twice == divisor && quotient % 2 != 0)) return quotient + 1;
    return quotient;
}

// Tenths of |value| as its 7 significant decimal digits give them.
std::int64_t TenthsOfSevenDigits(float value) {
    char buffer[32];
    // One digit plus six decimals makes seven: 1.5 is written 1.500000e+00, read as digits 1500000
    // with exponent 0, and divided by 10^5 to give 15 tenths.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 6);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = text.find('e');
    std::int64_t digits = 0;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') digits = digits * 10 + (c - '0');
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // value = digits x 10^(exponent - 6), so tenths = digits x 10^(exponent - 5).
    int shift = exponent - 5;
    if (shift >= 0) {
        for (; shift > 0 && digits < INT64_MAX / 10; --shift) digits *= 10;
        return digits;
    }
    // A divisor of 10^19 would overflow 64 bits, and seven digits over it round to zero anyway.
    if (shift < -18) return 0;
    std::int64_t divisor = 1;
    for (; shift < 0; ++shift) divisor *= 10;
    return DivideHalfEven(digits, divisor);
}

}  // namespace

std::string ShopTreeCount::Shortest(float value) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

std::string ShopTreeCount::TileTrees(float realLifeTrees) {
    const float whole = std::trunc(realLifeTrees);
    // A half is exact in binary, so the comparison needs no tolerance: 2.5 becomes "2" plus the
    // fraction, 0.5 the fraction alone, and 1.25 stays decimal.
    if (realLifeTrees - whole != 0.5f) return Shortest(realLifeTrees);
    if (realLifeTrees > 1.0f) return Shortest(whole) + HALF_SPACE + HALF_FRACTION;
    return HALF_FRACTION;
}

const char* ShopTreeCount::TileHeaderTerm(float realLifeTrees) {
    return realLifeTrees <= 1.0f ? "UI/Screen/Shop/TreesInRealWorldHeaderSingle" : "UI/Screen/Shop/TreesInRealWorldHeaderPlural";
}

std::string ShopTreeCount::TileText(float realLifeTrees) {
    return Localization::GetTranslation(TileHeaderTerm(realLifeTrees), "trees", TileTrees(realLifeTrees));
}

std::string ShopTreeCount::Readable(const std::string& markup) {
    std::string text = markup;
    ReplaceAll(text, HALF_SPACE, "");
    ReplaceAll(text, HALF_FRACTION, "\u00BD");
    return text;
}

float ShopTreeCount::PlantedTrees(float price) {
    const float trees = price / PRICE_PER_TREE;
    // Infinity and NaN have no decimal digits to read, so they count as no trees.
    if (!std::isfinite(trees)) return 0.0f;
    // A price of 4.99 gives about 1.425714, then 14 tenths, then 1.4. The sign is dropped on the
    // way and put back below.
    const float rounded = static_cast<float>(TenthsOfSevenDigits(trees)) / 10.0f;
    return trees < 0.0f ? -rounded : rounded;
}

const char* ShopTreeCount::PlantedTerm(float trees) {
    return trees > 1.0f ? "UI/Screen/IAPCompleted/TreesPlantedMultiple" : "UI/Screen/IAPCompleted/TreesPlantedSingle";
}

std::string ShopTreeCount::PlantedText(float price) {
    const float trees = PlantedTrees(price);
    std::string text = Localization::GetTranslation(PlantedTerm(trees), "trees", Shortest(trees));
    // Translations may carry a line break as a backslash and an n, two characters that become one
    // real break here.
    ReplaceAll(text, "\\n", "\n");
    return text;
}

}  // namespace canopy
