#pragma once
// The analytics facade: holds the live analytics service, through which
// every part of the game reports and from which nothing is read back, and
// the enumerations that reports carry by name.
//
// The live service writes its events as JSON lines into the data folder
// (SetDataFolder, given by the program before the game starts); without a
// data folder events are only logged, in debug builds.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/services/AnalyticsEnums.h"
#include "game/services/IAnalyticsService.h"
#include "game/services/ItemSource.h"

namespace canopy {

class Analytics {
public:
    using ItemSource = canopy::ItemSource;

    using ScreenCategory = canopy::ScreenCategory;
    using SettingName = canopy::SettingName;
    using SettingValue = canopy::SettingValue;
    using AdEndReason = canopy::AdEndReason;
    using ScreenName = canopy::ScreenName;

    // On its first call creates the analytics service and initializes it;
    // later calls do nothing.
    static void Initialize();
    // Forwards to the service's warm-up.
    static void Prewarm();
    // The live service; a service that drops everything before Initialize.
    static IAnalyticsService& Service();
    // Replaces the live service (tests, and the program's choice of backend).
    static void SetService(std::shared_ptr<IAnalyticsService> service);

    // Where the live service keeps its event log; empty keeps none.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();

    static SettingValue GetToggleValue(bool value) { return value ? SettingValue::ON : SettingValue::OFF; }
    // A boolean setting's value as reports carry it.
    static std::string SettingText(bool value) { return value ? "True" : "False"; }
};

}  // namespace canopy
