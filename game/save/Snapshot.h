#pragma once
// The root record of a save: the world with a few facts about the build
// that wrote it.

#include <memory>
#include <string>

#include "engine/core/DateTime.h"

namespace canopy {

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

    std::shared_ptr<canopy::World> World;
    int MigrationVersion;
    std::string BuildVersion;
    int BuildNumber;
    std::string Platform;
    engine::DateTime Timestamp;
};

}  // namespace canopy
