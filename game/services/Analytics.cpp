/*
 * Keeps one replaceable analytics service and the data folder in function-local statics, which are
 * created on first use and so do not depend on the start-up order of other globals. Callers go
 * through Service, which falls back to a dummy while nothing is live.
 */
#include "game/services/Analytics.h"

#include "game/services/DummyAnalyticsService.h"
#include "game/services/LocalAnalyticsService.h"

namespace canopy {
namespace {

std::shared_ptr<IAnalyticsService>& Live() {
    static std::shared_ptr<IAnalyticsService> live;
    return live;
}

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

void Analytics::Initialize() {
    // A service put in place by SetService also counts as live: it is kept, and its own Initialize
    // is not called here.
    if (Live()) return;
    // The folder is read at this moment, so SetDataFolder has to come before.
    Live() = std::make_shared<LocalAnalyticsService>(Folder());
    Live()->Initialize();
}

void Analytics::Prewarm() { Service().Prewarm(); }

IAnalyticsService& Analytics::Service() {
    static DummyAnalyticsService none;
    return Live() ? *Live() : none;
}

void Analytics::SetService(std::shared_ptr<IAnalyticsService> service) { Live() = std::move(service); }

void Analytics::SetDataFolder(std::filesystem::path folder) { Folder() = std::move(folder); }

const std::filesystem::path& Analytics::DataFolder() { return Folder(); }

}  // namespace canopy
