/*
 * Translates between product ids and their texts through one table searched in both directions, so
 * a new product needs a row there to be found either way.
 */
#include "game/services/ProductID.h"

namespace canopy {
namespace {

struct NamedProduct {
    // The texts are literals, so a view returned from the table stays valid for the whole run.
    ProductID product;
    std::string_view text;
};

// In the enumeration's order, which is also the order a store id is matched in.
constexpr std::array<NamedProduct, 6> NAMES = {{
    {ProductID::hard_currency_small, "hard_currency_small"},
    {ProductID::hard_currency_medium, "hard_currency_medium"},
    {ProductID::hard_currency_large, "hard_currency_large"},
    {ProductID::hard_currency_extra_small, "hard_currency_extra_small"},
    {ProductID::hard_currency_extra_large, "hard_currency_extra_large"},
    {ProductID::none, "none"},
}};

}  // namespace

std::string_view ProductIdText(ProductID product) {
    for (const NamedProduct& named : NAMES)
        if (named.product == product) return named.text;
    return "none";
}

ProductID ProductIdFromText(std::string_view text) {
    // The whole text must match, including case. Unknown text and "none" give the same result, so
    // callers cannot tell them apart.
    for (const NamedProduct& named : NAMES)
        if (named.text == text) return named.product;
    return ProductID::none;
}

}  // namespace canopy
