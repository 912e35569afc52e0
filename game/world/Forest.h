#pragma once
// One area of the world: the grid entities standing on its hex cells
// (obstacles, planting holes, trees), its green state and its fertility.
// Saved with its guid and entities; the tile graph is rebuilt at every
// start.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Signal.h"

namespace canopy {

class ForestGraph;
class GridEntity;
class JobType;
class TreeEntity;
class TreeType;

class Forest {
public:
    explicit Forest(std::string guid = std::string());
    virtual ~Forest();

    // The grid entities in insertion order.
    const std::vector<std::shared_ptr<GridEntity>>& Entities() const { return entities; }
    void AddEntity(std::shared_ptr<GridEntity> entity);
    // Removes the first occurrence; the entity is not disposed.
    void RemoveEntity(const GridEntity* entity);

    // Ticks the area's grid entities from the last to the first: each with
    // Tick(elapsedTime), then ProcessRain(elapsedRain). An entity that leaves
    // the area during the pass is not ticked further; one that joins is
    // ticked from the next pass on.
    virtual void Tick(float elapsedTime, int elapsedRain);

    // Fertile tiles; with onlyCountEmptySpots only those also accessible
    // (no tree, no obstacle).
    int CountFertileTiles(bool onlyCountEmptySpots) const;
    bool HasTree(const TreeType* treeType) const;
    // The first tree whose current job has the type, or none.
    std::shared_ptr<TreeEntity> GetTreeEntityWithJob(const JobType* jobType) const;
    // Fertility follows the grown trees: one grown fertility-spreading tree
    // makes every tile without an obstacle fertile; grown foliage-hiding
    // trees hide the foliage of their tile. Announced afterwards.
    void UpdateFertility();
    bool ContainsCellPosition(engine::Vector2Int cell) const;

    // Announced also when the value does not change.
    void SetGreenState(bool isGreen);
    bool IsGreen() const { return isGreen; }

    Signal<> FertilityUpdateSignal;
    // An entity joined the area (an obstacle's hole, a tree); its view follows.
    Signal<GridEntity*> EntityAddedSignal;
    Signal<> GreenStateChangedSignal;
    // Equals the guid of the area's view in the scene.
    std::string Guid;
    // The tile graph, built from the scene at every start.
    std::shared_ptr<ForestGraph> Graph;

private:
    bool Holds(const GridEntity* entity) const;

    std::vector<std::shared_ptr<GridEntity>> entities;
    // Counts changes of the list, so a tick notices entities leaving.
    std::uint64_t revision = 0;
    bool isGreen = false;
};

}  // namespace canopy
