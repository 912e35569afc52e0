/*
 * Shows its parts at chosen stages, optionally depending on whether a job runs. After the base
 * link has set the first visibility, changes of stage and the start or completion of a job each
 * trigger the same full test in ShouldShow.
 */
#include "game/views/reactions/EntityStageReactionComponent.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/scene/SceneReadContext.h"
#include "game/world/StaticEntity.h"

namespace canopy {
namespace {

std::optional<EntityStageReactionComponent::BehaviourType> BehaviourFromName(std::string_view name) {
    using Type = EntityStageReactionComponent::BehaviourType;
    if (name == "DontHideBasedOnJob") return Type::DontHideBasedOnJob;
    if (name == "HideWhenJobInProgress") return Type::HideWhenJobInProgress;
    if (name == "HideWhenNoJobInProgress") return Type::HideWhenNoJobInProgress;
    // An unknown name gives no value instead of falling back to a behaviour.
    return std::nullopt;
}

}  // namespace

void EntityStageReactionComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "visibleIndices", visibleIndices);
    context.ReadName(fields, "jobBehaviour", jobBehaviour, BehaviourFromName, "job behaviour");
}

void EntityStageReactionComponent::LinkModel(std::shared_ptr<StaticEntity> entity) {
    // Taken before the move, as the connections below still need the entity.
    StaticEntity* linked = entity.get();
    EntityReactionComponent::LinkModel(std::move(entity));
    if (!linked) return;
    entitySignals += linked->StageChangedSignal.Connect([this] { UpdateVisibility(false); });
    entitySignals += linked->JobStartSignal.Connect([this](Job*) { UpdateVisibility(false); });
    // The handlers ignore the job they are given; ShouldShow reads the entity's current one.
    entitySignals += linked->JobCompleteSignal.Connect([this](Job*) { UpdateVisibility(false); });
}

bool EntityStageReactionComponent::ShouldShow() const {
    const StaticEntity* entity = GetStaticEntity();
    if (!entity) return false;
    const bool running = entity->CurrentJob != nullptr;
    if (jobBehaviour == BehaviourType::HideWhenNoJobInProgress && !running) return false;
    if (jobBehaviour == BehaviourType::HideWhenJobInProgress && running) return false;
    // With indices 0 and 2 and HideWhenJobInProgress, stage 2 shows while idle but not during a
    // job, and stage 1 never shows. An empty list hides the parts at every stage.
    return std::find(visibleIndices.begin(), visibleIndices.end(), entity->StageIndex) != visibleIndices.end();
}

}  // namespace canopy
