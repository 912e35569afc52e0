#pragma once
// Keeps every report in order, to assert what the game told analytics.

#include <string>
#include <vector>

#include "game/services/IAnalyticsService.h"

namespace testing_support {

class RecordingAnalyticsService : public canopy::IAnalyticsService {
public:
    void Initialize() override { events.push_back("initialize"); }
    void Prewarm() override { events.push_back("prewarm"); }
    void DispatchGameInitialized() override { events.push_back("gameInitialized"); }

    std::vector<std::string> events;
};

}  // namespace testing_support
