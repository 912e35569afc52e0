/*
 * Gives each category the text of its enumerator, with a fallback for stray values.
 */
#pragma once
// The analytics group of a screen (reached as Analytics::ScreenCategory).

#include <string>

namespace canopy {

enum class ScreenCategory { NONE = 0, GENERAL = 1, SHOP = 2, REGISTER = 3, SETTINGS = 4 };

inline std::string ScreenCategoryName(ScreenCategory category) {
    switch (category) {
        case ScreenCategory::NONE: return "NONE";
        case ScreenCategory::GENERAL: return "GENERAL";
        case ScreenCategory::SHOP: return "SHOP";
        case ScreenCategory::REGISTER: return "REGISTER";
        case ScreenCategory::SETTINGS: return "SETTINGS";
    }
    // Reached only by an integer cast to a value outside the enumerators, such as 7.
    return "NONE";
}

}  // namespace canopy
