/*
 * Checks whether an entity has reached TargetStageIndex, and takes its label and icon from the
 * stage just before that one. The entity kept at initialization is for display, while completion
 * searches the world on each test.
 */
#include "game/goals/StaticEntityStageQuestRequirement.h"

#include "game/goals/QuestRequirementLookup.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"

namespace canopy {

std::string StaticEntityStageQuestRequirement::Label() const {
    // For target stage 3 this is the job of stage 2; a target of 0 gives index -1, hence no job
    // and the type's title.
    const JobType* job = StageJob(TargetStageIndex - 1);
    return job ? job->Title() : QuestRequirementLookup::TitleOf(StaticEntityType);
}

std::string StaticEntityStageQuestRequirement::Icon() const { return StageIcon(TargetStageIndex - 1); }

std::string StaticEntityStageQuestRequirement::ToString() const {
    // Reads as 1/3 for an entity at stage 1 with target 3; without a remembered entity the stage
    // shows as 0.
    const std::shared_ptr<StaticEntity> found = entity.lock();
    return "StaticEntityStageQuestRequirement: Improve " + (StaticEntityType ? StaticEntityType->Name() : std::string("None")) +
           " to stage " + std::to_string(found ? found->StageIndex : 0) + "/" + std::to_string(TargetStageIndex);
}

void StaticEntityStageQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    StaticEntityQuestRequirement::Read(data, reader);
    TargetStageIndex = reader.Value(data, "TargetStageIndex", 0);
}

void StaticEntityStageQuestRequirement::OnInitialize() {
    StaticEntity* found = FirstOfType(StaticEntityType);
    if (!found) WarnMissing(StaticEntityType);
    entity = found ? std::static_pointer_cast<StaticEntity>(found->weak_from_this().lock()) : nullptr;
}

bool StaticEntityStageQuestRequirement::isCompleted() const {
    const StaticEntity* found = FindEntity();
    // An entity already past the target counts too: stage 4 meets a target of 3.
    return found && found->StageIndex >= TargetStageIndex;
}

// Copies the authored fields but not the remembered entity, which the clone looks up itself in
// OnInitialize.
std::shared_ptr<QuestRequirement> StaticEntityStageQuestRequirement::CreateClone() const {
    auto clone = std::make_shared<StaticEntityStageQuestRequirement>();
    clone->StaticEntityType = StaticEntityType;
    clone->TargetStageIndex = TargetStageIndex;
    clone->StaticEntityViewGuid = StaticEntityViewGuid;
    return clone;
}

}  // namespace canopy
