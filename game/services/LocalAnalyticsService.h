#pragma once
// The analytics service of this build: events are logged, as a debug build
// logs them, and kept nowhere else.

#include <string>

#include "game/services/IAnalyticsService.h"

namespace canopy {

class LocalAnalyticsService : public IAnalyticsService {
public:
    void Initialize() override;
    void Prewarm() override {}
    void DispatchGameInitialized() override;

private:
    void Send(const std::string& eventName);
};

}  // namespace canopy
