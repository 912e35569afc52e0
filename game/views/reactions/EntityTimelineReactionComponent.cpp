/*
 * Resolves the trigger job type while fields are read, hooks the entity's job-complete signal when
 * a model is linked, and rewinds and plays the timeline when a completed job's type matches.
 */
#include "game/views/reactions/EntityTimelineReactionComponent.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TimelinePlayer.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"

namespace canopy {

void EntityTimelineReactionComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "timeline", timeline);
    std::string guid;
    if (!context.ReadGuid(fields, "jobTypeTrigger", guid)) return;
    jobTypeTrigger = engine::Runtime::Current().Assets().FindByGuid<JobType>(guid);
    if (!jobTypeTrigger) context.Error("jobTypeTrigger", "no job type with guid '" + guid + "'");
}

void EntityTimelineReactionComponent::LinkModel(std::shared_ptr<StaticEntity> entity) {
    // The raw pointer is taken first because the move below leaves entity empty.
    StaticEntity* linked = entity.get();
    EntityReactionComponent::LinkModel(std::move(entity));
    if (linked) entitySignals += linked->JobCompleteSignal.Connect(this, &EntityTimelineReactionComponent::OnJobCompleted);
}

void EntityTimelineReactionComponent::OnJobCompleted(Job* job) {
    engine::TimelinePlayer* player = timeline.Get();
    // Types are compared by address, so the completed job must carry the very object the asset
    // lookup returned.
    if (!job || !player || job->Type != jobTypeTrigger) return;
    player->SetTime(0.0f);
    player->Play();
}

}  // namespace canopy
