#pragma once
// A new game's world as authored: read from the area and static entity
// views of the loaded world and area scenes.

#include <memory>
#include <vector>

namespace canopy {

class Forest;
class Snapshot;
class StaticEntity;

class AuthoredWorld {
public:
    // The snapshot of a new game, built from the loaded scenes.
    static std::shared_ptr<Snapshot> NewSnapshot();
    // One area per area view of the loaded scenes.
    static std::vector<std::shared_ptr<Forest>> Forests();
    // One static entity per static entity view of the loaded scenes; a view
    // that makes none is left out with a warning.
    static std::vector<std::shared_ptr<StaticEntity>> StaticEntities();
};

}  // namespace canopy
