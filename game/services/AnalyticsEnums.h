/*
 * Declares the enumerations together with one ToString overload for each. Their values count up
 * from 0 without gaps because the overloads use them as positions in name tables, so an enumerator
 * and its table entry have to be added, moved or removed together.
 */
#pragma once
// The enumerations analytics reports carry by name (also reached as
// Analytics::ScreenCategory and so on).

#include <string_view>

namespace canopy {

enum class ScreenCategory { NONE = 0, GENERAL = 1, SHOP = 2, REGISTER = 3, SETTINGS = 4 };
enum class SettingName { MUSIC = 0, SFX = 1, Ambiance = 2, ReceiveNotification = 3 };
enum class SettingValue { DEFAULT = 0, ON = 1, OFF = 2 };
enum class AdEndReason { REWARD = 0, CLOSED = 1, FAILED = 2, NO_AD_AVAILABLE = 3 };
// The names screens report; NONE is never reported.
enum class ScreenName {
    // Numbered from 0 by position, so a name put in the middle shifts all later ones; BUG_REPORT,
    // the last, is 47.
    NONE, LOADING, INTRO, TITLE, MENU, SETTINGS, SUPPORT, ERROR_NO_INTERNET, INSUFFICIENT_RESOURCE,
    VISIT_URL, RESOURCE_CONVERTER, BUY_MISSING_RESOURCES, SEEDS, DIALOG, ENCYCLOPEDIA, FACTS, SHOP,
    STATIC_ENTITY_SELECTED, STORE, FACT_UNLOCKED, UPGRADE, LEVEL_UP, INVENTORY, JOB_PROGRESS, NEWS,
    JOB_START, OBJECTIVE, ORDER, RAID_STATUS, RAID_START, WATER_TREE, HARD_CURRENCY_RESTORE, PENDING,
    WORLD_TUTORIAL, RETIRE_TREE, DECORATION_PLACEMENT, DECORATIONS, DECORATION_DRAG_ARROW, LANGUAGES,
    ACHIEVEMENTS, QUESTS, NEW_QUEST, WATER, FRUIT_TREE, HARBOR, HARBOR_READY, HARBOR_COOLDOWN, BUG_REPORT,
};
// The last enumerator plus one; it sets the size of the screen name table and must be raised with
// each new screen.
inline constexpr int SCREEN_NAME_COUNT = 48;

// The views point at constant text and stay valid for the whole run.
std::string_view ToString(ScreenCategory value);
std::string_view ToString(SettingName value);
std::string_view ToString(SettingValue value);
std::string_view ToString(AdEndReason value);
std::string_view ToString(ScreenName value);

}  // namespace canopy
