/*
 * Keeps the entities of one forest area and derives tile fertility from its grown trees. AddEntity
 * and RemoveEntity change the list and raise a revision number, which Tick uses to notice changes
 * made while it runs. UpdateFertility writes the tile flags that CountFertileTiles later reads, so
 * it has to run after a change that affects them.
 */
#include "game/world/Forest.h"

#include <algorithm>

#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/Job.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"

namespace canopy {

Forest::Forest(std::string guid) : Guid(std::move(guid)) {}

Forest::~Forest() = default;

void Forest::AddEntity(std::shared_ptr<GridEntity> entity) {
    // The plain pointer is taken before the move empties the shared one. The signal comes last, so
    // listeners already find the entity in the list.
    GridEntity* added = entity.get();
    entities.push_back(std::move(entity));
    ++revision;
    EntityAddedSignal.Dispatch(added);
}

void Forest::RemoveEntity(const GridEntity* entity) {
    const auto found =
        std::find_if(entities.begin(), entities.end(), [entity](const auto& held) { return held.get() == entity; });
    // Removing an entity that is not held does nothing and leaves the revision as it was.
    if (found == entities.end()) return;
    entities.erase(found);
    ++revision;
}

bool Forest::Holds(const GridEntity* entity) const {
    return std::any_of(entities.begin(), entities.end(), [entity](const auto& held) { return held.get() == entity; });
}

void Forest::Tick(float elapsedTime, int elapsedRain) {
    // A tick may dispose its entity (which leaves this list) or others; the
    // copy keeps each one alive while it runs.
    const std::vector<std::shared_ptr<GridEntity>> ticking = entities;
    // While the revision is the same, nothing has left the list and the search in Holds is
    // skipped. If it goes from 7 to 8 during the loop, each later check searches the list, so
    // removed entities are passed over.
    const std::uint64_t unchanged = revision;
    const auto stillHere = [&](const GridEntity* entity) { return revision == unchanged || Holds(entity); };
    // Runs from the newest entity to the oldest. Entities added during the loop are not in the
    // copy and wait for the next tick.
    for (std::size_t i = ticking.size(); i-- > 0;) {
        GridEntity* entity = ticking[i].get();
        if (!entity || !stillHere(entity)) continue;
        entity->Tick(elapsedTime);
        // Checked again because the entity's own Tick may have removed it.
        if (!stillHere(entity)) continue;
        entity->ProcessRain(elapsedRain);
    }
}

int Forest::CountFertileTiles(bool onlyCountEmptySpots) const {
    if (!Graph) return 0;
    int count = 0;
    for (const Tile* tile : Graph->Tiles())
        if (tile->IsFertile && (!onlyCountEmptySpots || tile->IsAccessable())) ++count;
    return count;
}

bool Forest::HasTree(const TreeType* treeType) const {
    return std::any_of(entities.begin(), entities.end(), [treeType](const auto& entity) {
        const auto* tree = dynamic_cast<const TreeEntity*>(entity.get());
        return tree && tree->Type == treeType;
    });
}

std::shared_ptr<TreeEntity> Forest::GetTreeEntityWithJob(const JobType* jobType) const {
    for (const auto& entity : entities) {
        auto tree = std::dynamic_pointer_cast<TreeEntity>(entity);
        if (tree && tree->CurrentJob && tree->CurrentJob->Type == jobType) return tree;
    }
    return nullptr;
}

void Forest::UpdateFertility() {
    for (const auto& entity : entities) {
        const auto* tree = dynamic_cast<const TreeEntity*>(entity.get());
        // Young trees change nothing.
        if (!tree || !tree->Type || !tree->IsFullyGrown) continue;
        Tile* own = Graph ? Graph->GetTile(tree->CellPosition) : nullptr;
        if (tree->Type->SpreadsFertility) {
            if (own) own->IsFertile = true;
            // The whole area, except under obstacles (a tree does not occupy
            // its own tile, so that stays fertile too).
            if (Graph)
                for (Tile* tile : Graph->Tiles()) tile->IsFertile = !tile->IsOccupied;
        }
        // Foliage is just switched off here; no branch turns it on again.
        if (tree->Type->HidesFoilages && own) own->ShowFoilage = false;
    }
    FertilityUpdateSignal.Dispatch();
}

bool Forest::ContainsCellPosition(engine::Vector2Int cell) const { return Graph && Graph->GetTile(cell) != nullptr; }

void Forest::SetGreenState(bool green) {
    // The signal goes out even when the value stays the same.
    isGreen = green;
    GreenStateChangedSignal.Dispatch();
}

}  // namespace canopy
