/*
 * Shows its object while the job's key is unset, and adds demands on a landmark or building once
 * one is known. The condition runs on the first frame, at each progression key change and when
 * SetArrowTarget names a view. Lock, fog, stage and job state are read afresh at those moments.
 */
#include "game/views/enablers/JobVisitedEnablerComponent.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/EventBus.h"
#include "game/ui/tutorial/WorldTutorialArrowComponent.h"
#include "game/views/JobEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

void JobVisitedEnablerComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    std::string guid;
    // An absent or empty guid returns quietly and keeps jobType as it was; only a guid that finds
    // no asset is reported.
    if (!context.ReadGuid(fields, "jobType", guid) || guid.empty()) return;
    jobType = engine::Runtime::Current().Assets().FindByGuid<JobType>(guid);
    if (!jobType) context.Error("jobType", "no job type with guid '" + guid + "'");
}

void JobVisitedEnablerComponent::SetArrowTarget(StaticEntityView* view) {
    arrowTarget = engine::Handle<StaticEntityView>(view);
    Refresh();
}

void JobVisitedEnablerComponent::Start() {
    // Must come before the base Start, which evaluates at once and reads the arrow through
    // ArrowTarget.
    worldTutorialArrow = engine::Handle<WorldTutorialArrowComponent>(GetComponent<WorldTutorialArrowComponent>());
    ConditionEnablerComponent::Start();
}

// An arrow on the object takes precedence even when its view is not a StaticEntityView: the cast
// then gives null and arrowTarget is not consulted.
const StaticEntityView* JobVisitedEnablerComponent::ArrowTarget() const {
    if (const WorldTutorialArrowComponent* arrow = worldTutorialArrow.Get())
        return dynamic_cast<const StaticEntityView*>(arrow->EntityView());
    return arrowTarget.Get();
}

std::optional<bool> JobVisitedEnablerComponent::WantsActive() const {
    const World* world = World::Instance().get();
    // Without a world or a job type the job counts as unvisited, so with no entity to wait for the
    // object is shown.
    const bool visited = world && jobType && world->Progression.HasKey(jobType->JobVisitedProgressionKey());
    const StaticEntityView* view = ArrowTarget();
    const StaticEntity* entity = view ? view->GetStaticEntity() : nullptr;
    if (!entity) return !visited;
    return !visited && !view->IsLocked() && view->IsOutOfFog && entity->HasJobAvailable() && entity->IsFinalStage();
}

engine::ScopedConnection JobVisitedEnablerComponent::ListenForChanges() {
    return EventBus::ProgressionKeyChangedSignal.Connect(this, &JobVisitedEnablerComponent::OnProgressionKeyChanged);
}

}  // namespace canopy
