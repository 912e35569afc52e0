/*
 * Resolves an entity type to a point in the world when the arrow is enabled, then places the arrow
 * at that point in each late pass. FindTarget goes from World to entity to view and stores the
 * view's position plus the offset. LateUpdate works from that stored point and hasTarget alone, so
 * it does not follow a view that moves afterwards.
 */
#include "game/ui/tutorial/WorldTutorialArrowComponent.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/worldicons/WorldPointPlacement.h"
#include "game/views/EntityView.h"
#include "game/views/JobEntityView.h"
#include "game/world/EntityType.h"
#include "game/world/Forest.h"
#include "game/world/GridEntity.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// Types are compared by address, so the type must be the same object the entities refer to.
const Entity* FirstOfType(const Forest& forest, const EntityType* type) {
    for (const auto& entity : forest.Entities())
        if (entity && entity->EntityType == type) return entity.get();
    return nullptr;
}

const Forest* ForestWithGuid(const World& world, const std::string& guid) {
    for (const auto& forest : world.Forests())
        if (forest && forest->Guid == guid) return forest.get();
    return nullptr;
}

}  // namespace

void WorldTutorialArrowComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "forestGuid", forestGuid);
    context.Read(fields, "offset", offset);
    std::string guid;
    // Without a guid entityType is left as it was; while it is null FindTarget does not search.
    if (!context.ReadGuid(fields, "entityType", guid) || guid.empty()) return;
    entityType = engine::Runtime::Current().Assets().FindByGuid<canopy::EntityType>(guid);
    if (!entityType) context.Error("entityType", "no entity type with guid '" + guid + "'");
}

const Entity* WorldTutorialArrowComponent::FindEntity(const World& world, const std::string& forestGuid,
                                                      const canopy::EntityType* type) {
    const Entity* found = nullptr;
    // A forest with this guid limits the forest search to itself: if it lacks the type, the static
    // entities come next, not the other forests. Those are searched only when no forest has the
    // guid.
    if (const Forest* own = ForestWithGuid(world, forestGuid)) {
        found = FirstOfType(*own, type);
    } else {
        for (const auto& forest : world.Forests())
            if (forest && (found = FirstOfType(*forest, type))) break;
    }
    if (found) return found;
    for (const auto& entity : world.StaticEntities())
        if (entity && entity->EntityType == type) return entity.get();
    return nullptr;
}

void WorldTutorialArrowComponent::OnEnable() { FindTarget(); }

void WorldTutorialArrowComponent::FindTarget() {
    const World* world = World::Instance().get();
    const Entity* entity = world && entityType ? FindEntity(*world, forestGuid, entityType) : nullptr;
    // Leaving early keeps the point and hasTarget from an earlier find, so the arrow still has
    // somewhere to sit.
    if (!entity) return;
    JobEntityView* view = EntityView::FindView(entity);
    entityView = engine::Handle<JobEntityView>(view);
    // An entity without a view empties the handle, but likewise leaves the earlier point in use.
    if (!view) return;
    worldPosition = view->GetSceneObject().WorldPosition() + offset;
    hasTarget = true;
}

void WorldTutorialArrowComponent::LateUpdate() {
    engine::SceneObject& arrow = GetSceneObject();
    if (!hasTarget) {
        // Nothing to point at: hidden, not at the world's origin.
        if (auto* group = arrow.GetComponent<engine::CanvasGroup>()) group->alpha = 0.0f;
        return;
    }
    WorldPointPlacement::Place(arrow, worldPosition);
}

}  // namespace canopy
