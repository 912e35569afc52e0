#include "game/save/SnapshotMigrator.h"

#include "game/save/Snapshot.h"

namespace canopy {

void SnapshotMigrator::Migrate(Snapshot& /*snapshot*/, const std::string& /*json*/) {
    // Saves so far are all of the current form.
}

}  // namespace canopy
