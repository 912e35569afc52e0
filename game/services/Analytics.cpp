#include "game/services/Analytics.h"

#include "game/services/LocalAnalyticsService.h"

namespace canopy {
namespace {

std::shared_ptr<IAnalyticsService>& Live() {
    static std::shared_ptr<IAnalyticsService> live;
    return live;
}

}  // namespace

void Analytics::Initialize() {
    if (Live()) return;
    Live() = std::make_shared<LocalAnalyticsService>();
    Live()->Initialize();
}

IAnalyticsService& Analytics::Service() {
    static NullAnalyticsService none;
    return Live() ? *Live() : none;
}

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) { Live() = std::move(service); }

}  // namespace canopy
