#include "app/WorldReport.h"

#include "game/world/World.h"

namespace canopy::app {

nlohmann::json BuildWorldReport(const World* world, bool gameLoaded, const engine::FrameTime& time) {
    nlohmann::json report;
    report["gameLoaded"] = gameLoaded;
    report["frames"] = time.FrameCount();
    report["gameSeconds"] = time.Time();
    if (!world) {
        report["world"] = nullptr;
        return report;
    }
    report["areas"] = world->Forests().size();
    report["entities"] = world->StaticEntities().size();
    report["characters"] = world->Characters().size();
    report["level"] = world->ExperienceLevel;
    report["raining"] = world->IsRaining();
    report["secondsTillRain"] = world->GetSecondsTillRain();
    report["playTime"] = {{"secondsPlayedTotal", world->Stats.SecondsPlayedTotal},
                          {"secondsPlayedInGame", world->Stats.SecondsPlayedInGame}};
    return report;
}

}  // namespace canopy::app
