#include "game/services/LocalAnalyticsService.h"

#include "engine/core/Log.h"

namespace canopy {

void LocalAnalyticsService::Initialize() { engine::Log::Info("Analytics: started"); }

void LocalAnalyticsService::DispatchGameInitialized() { Send("gameInitialized"); }

void LocalAnalyticsService::Send(const std::string& eventName) { engine::Log::Info("Analytics: " + eventName); }

}  // namespace canopy
