/*
 * Ties an entity to the area that lists it: membership is found by searching the world's forests,
 * and tile lookup and disposal rely on that search.
 */
#include "game/world/GridEntity.h"

#include "engine/core/Log.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/World.h"

namespace canopy {

void GridEntity::Initialize() {
    JobEntity::Initialize();
    if (!Forest()) engine::Log::Error("Entity is Initialized() but its not added to an Forest. Do that first!");
}

// Needs an entity owned by a shared_ptr; otherwise shared_from_this throws.
void GridEntity::Dispose() {
    // Leaving the forest may drop the last owner of this entity.
    const auto keepAlive = shared_from_this();
    // Base disposal runs while the forest still lists the entity, so Forest() and Tile() still
    // resolve.
    JobEntity::Dispose();
    if (canopy::Forest* forest = Forest()) forest->RemoveEntity(this);
}

canopy::Tile* GridEntity::Tile() const {
    canopy::Forest* forest = Forest();
    return forest && forest->Graph ? forest->Graph->GetTile(CellPosition) : nullptr;
}

// Compares addresses across the entities of all forests, so cost grows with the whole world.
canopy::Forest* GridEntity::Forest() const {
    if (!World::Exists()) return nullptr;
    for (const auto& forest : World::Instance()->Forests())
        for (const auto& entity : forest->Entities())
            if (entity.get() == this) return forest.get();
    return nullptr;
}

}  // namespace canopy
