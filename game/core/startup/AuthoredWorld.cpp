/*
 * Builds the models of a new game from the views found in the loaded scenes: forests straight from
 * their views, static entities through the type each view refers to, and a snapshot from both
 * lists. It needs a current runtime with the scenes already loaded, because each call searches
 * afresh and sees only what is there.
 */
#include "game/core/startup/AuthoredWorld.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/save/Snapshot.h"
#include "game/views/ForestView.h"
#include "game/views/StaticEntityView.h"
#include "game/world/Forest.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"

namespace canopy {

std::shared_ptr<Snapshot> AuthoredWorld::NewSnapshot() { return Snapshot::Create(Forests(), StaticEntities()); }

std::vector<std::shared_ptr<Forest>> AuthoredWorld::Forests() {
    std::vector<std::shared_ptr<Forest>> forests;
    for (ForestView* view : engine::Runtime::Current().FindObjectsOfType<ForestView>()) forests.push_back(view->CreateModel());
    return forests;
}

std::vector<std::shared_ptr<StaticEntity>> AuthoredWorld::StaticEntities() {
    std::vector<std::shared_ptr<StaticEntity>> entities;
    for (StaticEntityView* view : engine::Runtime::Current().FindObjectsOfType<StaticEntityView>()) {
        std::shared_ptr<Entity> made = view->type ? view->type->CreateEntity({0, 0}, view->guid) : nullptr;
        // A view without a type, a type that makes nothing and one that makes another kind of
        // entity all end as null here.
        auto entity = std::dynamic_pointer_cast<StaticEntity>(made);
        // The world ticks every entry; a hole in the list would stop the game.
        if (!entity) {
            engine::Log::Warning("Static entity view " + view->guid + " makes no static entity; left out");
            continue;
        }
        entities.push_back(std::move(entity));
    }
    return entities;
}

}  // namespace canopy
