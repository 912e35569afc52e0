#pragma once
// The root record of a save: the world with a few facts about the build
// that wrote it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace canopy {

class Forest;
class StaticEntity;
class World;

class Snapshot {
public:
    static constexpr const char* SNAPSHOT_PREFERENCES_KEY = "EditorSnapshot";
    static constexpr const char* SAVEFILE_PREFERENCES_KEY = "SaveFile";
    static constexpr const char* DELETE_ON_STARTUP_KEY = "DeleteSaveFile";

    Snapshot(std::shared_ptr<canopy::World> world, int migrationVersion);

    // A new game's snapshot: a world of the areas and static entities
    // (AuthoredWorld reads them from the scenes).
    static std::shared_ptr<Snapshot> Create(std::vector<std::shared_ptr<Forest>> forests,
                                            std::vector<std::shared_ptr<StaticEntity>> staticEntities);

    std::shared_ptr<canopy::World> World;
    int MigrationVersion;
    std::string BuildVersion;
    int BuildNumber;
    std::string Platform;
    engine::DateTime Timestamp;
};

}  // namespace canopy
