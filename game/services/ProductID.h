#pragma once
// The hard-currency packs sold in the store. The store's product id is the
// value's name; the numbers are not in size order.

#include <array>
#include <string_view>

namespace canopy {

enum class ProductID {
    none = -1,
    hard_currency_small = 0,
    hard_currency_medium = 1,
    hard_currency_large = 2,
    hard_currency_extra_small = 3,
    hard_currency_extra_large = 4,
};

// Smallest first: the order of the store registration and the shop tiles.
inline constexpr std::array<ProductID, 5> PRODUCTS_IN_SHOP_ORDER = {
    ProductID::hard_currency_extra_small, ProductID::hard_currency_small, ProductID::hard_currency_medium,
    ProductID::hard_currency_large, ProductID::hard_currency_extra_large};

// The store's id of the product ("hard_currency_small"); "none" for none.
std::string_view ProductIdText(ProductID product);
// The product whose id text is the given one, else none.
ProductID ProductIdFromText(std::string_view text);

}  // namespace canopy
