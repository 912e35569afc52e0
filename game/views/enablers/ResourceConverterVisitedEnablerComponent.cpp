/*
 * Looks up a static entity of the authored type and its view, then decides from both whether the
 * marker shows. The lookup is repeated at each evaluation, on the first frame and at every
 * progression key change, so no pointer to the entity is kept in between.
 */
#include "game/views/enablers/ResourceConverterVisitedEnablerComponent.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/views/EntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/World.h"

namespace canopy {

void ResourceConverterVisitedEnablerComponent::ReadFields(const nlohmann::json& fields,
                                                          engine::SceneReadContext& context) {
    std::string guid;
    // With no guid the type stays as it was; while it is null, WantsActive gives none and the
    // object is left alone.
    if (!context.ReadGuid(fields, "staticEntityType", guid) || guid.empty()) return;
    staticEntityType = engine::Runtime::Current().Assets().FindByGuid<StaticEntityType>(guid);
    if (!staticEntityType) context.Error("staticEntityType", "no static entity type with guid '" + guid + "'");
}

std::optional<bool> ResourceConverterVisitedEnablerComponent::WantsActive() const {
    const World* world = World::Instance().get();
    if (!world || !staticEntityType) return std::nullopt;
    const StaticEntity* entity = nullptr;
    for (const auto& candidate : world->StaticEntities())
        if (candidate && candidate->StaticEntityType() == staticEntityType) {
            // The search ends at the first match even if that entity has no view; a second one of
            // the same type is not tried.
            entity = candidate.get();
            break;
        }
    // HasView first: a missing view is an ordinary state here, not worth a warning.
    const auto* view = entity && EntityView::HasView(entity) ? dynamic_cast<const StaticEntityView*>(EntityView::FindView(entity)) : nullptr;
    if (!view) return std::nullopt;
    // One of these is enough to hide the marker. An available job hides it here, whereas the
    // marker in JobVisitedEnablerComponent requires one.
    if (world->Progression.HasKey(staticEntityType->VisitedProgressionKey()) || view->IsLocked() ||
        !view->IsOutOfFog || entity->HasJobAvailable())
        return false;
    return entity->IsFinalStage();
}

engine::ScopedConnection ResourceConverterVisitedEnablerComponent::ListenForChanges() {
    return EventBus::ProgressionKeyChangedSignal.Connect(
        this, &ResourceConverterVisitedEnablerComponent::OnProgressionKeyChanged);
}

}  // namespace canopy
