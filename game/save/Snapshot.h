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

    // A new game's snapshot, built from the entities authored in the loaded
    // world and area scenes.
    static std::shared_ptr<Snapshot> Create();
    // One area per area view of the loaded scenes.
    static std::vector<std::shared_ptr<Forest>> CreateForests();
    // One static entity per static entity view of the loaded scenes.
    static std::vector<std::shared_ptr<StaticEntity>> CreateStaticEntities();

    std::shared_ptr<canopy::World> World;
    int MigrationVersion;
    std::string BuildVersion;
    int BuildNumber;
    std::string Platform;
    engine::DateTime Timestamp;
};

}  // namespace canopy
