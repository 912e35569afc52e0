#pragma once
// The analytics facade: holds the live analytics service, through which
// every part of the game reports and from which nothing is read back, and
// the enumerations that reports carry by name.

#include <memory>

#include "game/services/IAnalyticsService.h"
#include "game/services/ItemSource.h"

namespace canopy {

class Analytics {
public:
    using ItemSource = canopy::ItemSource;
    using ScreenCategory = canopy::ScreenCategory;

    // On its first call creates the analytics service and initializes it;
    // later calls do nothing.
    static void Initialize();
    // The live service; a service that drops everything before Initialize.
    static IAnalyticsService& Service();
    // Replaces the live service (tests, and the program's choice of backend).
    static void SetService(std::shared_ptr<IAnalyticsService> service);
};

}  // namespace canopy
