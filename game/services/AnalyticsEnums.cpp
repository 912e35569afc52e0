/*
 * Translates analytics enumerators into the text that reports carry. Every ToString overload
 * passes its own table to NameIn, which uses the enumerator's number as the index, so each table
 * must list its names in the order of its enumeration.
 */
#include "game/services/AnalyticsEnums.h"

#include <array>

namespace canopy {
namespace {

// A value past the end of the table gives "Unknown" and never reads outside it. A negative value
// becomes a huge index in the unsigned cast and ends the same way.
template <std::size_t N, class E> std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("Unknown");
}

// The spelling is what reports show, so changing a text here changes the reports even if the
// enumerator keeps its name.
constexpr std::array<std::string_view, 5> SCREEN_CATEGORIES = {"NONE", "GENERAL", "SHOP", "REGISTER", "SETTINGS"};
constexpr std::array<std::string_view, 4> SETTING_NAMES = {"MUSIC", "SFX", "Ambiance", "ReceiveNotification"};
constexpr std::array<std::string_view, 3> SETTING_VALUES = {"DEFAULT", "ON", "OFF"};
constexpr std::array<std::string_view, 4> AD_END_REASONS = {"REWARD", "CLOSED", "FAILED", "NO_AD_AVAILABLE"};
// Sized by SCREEN_NAME_COUNT: one name too many does not compile, but one too few leaves an empty
// text at the end. VISIT_URL, for instance, is number 9 and must stay the tenth entry.
constexpr std::array<std::string_view, SCREEN_NAME_COUNT> SCREEN_NAMES = {
    "NONE", "LOADING", "INTRO", "TITLE", "MENU", "SETTINGS", "SUPPORT", "ERROR_NO_INTERNET", "INSUFFICIENT_RESOURCE",
    "VISIT_URL", "RESOURCE_CONVERTER", "BUY_MISSING_RESOURCES", "SEEDS", "DIALOG", "ENCYCLOPEDIA", "FACTS", "SHOP",
    "STATIC_ENTITY_SELECTED", "STORE", "FACT_UNLOCKED", "UPGRADE", "LEVEL_UP", "INVENTORY", "JOB_PROGRESS", "NEWS",
    "JOB_START", "OBJECTIVE", "ORDER", "RAID_STATUS", "RAID_START", "WATER_TREE", "HARD_CURRENCY_RESTORE", "PENDING",
    "WORLD_TUTORIAL", "RETIRE_TREE", "DECORATION_PLACEMENT", "DECORATIONS", "DECORATION_DRAG_ARROW", "LANGUAGES",
    "ACHIEVEMENTS", "QUESTS", "NEW_QUEST", "WATER", "FRUIT_TREE", "HARBOR", "HARBOR_READY", "HARBOR_COOLDOWN",
    "BUG_REPORT",
};

}  // namespace

std::string_view ToString(ScreenCategory value) { return NameIn(SCREEN_CATEGORIES, value); }
std::string_view ToString(SettingName value) { return NameIn(SETTING_NAMES, value); }
std::string_view ToString(SettingValue value) { return NameIn(SETTING_VALUES, value); }
std::string_view ToString(AdEndReason value) { return NameIn(AD_END_REASONS, value); }
std::string_view ToString(ScreenName value) { return NameIn(SCREEN_NAMES, value); }


}  // namespace canopy
