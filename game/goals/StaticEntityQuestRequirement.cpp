/*
 * Ties a requirement to one static entity in the world and derives its label and icon from that
 * entity's stage. OnInitialize searches once and keeps a weak reference, which Label, Icon and
 * GetRequirementEntity read; the first two fall back to the type when it is empty or expired.
 * Derived classes build on the search and the stage helpers.
 */
#include "game/goals/StaticEntityQuestRequirement.h"

#include "engine/core/Log.h"
#include "game/goals/QuestRequirementLookup.h"
#include "game/world/IEntityLocator.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"

namespace canopy {

std::string StaticEntityQuestRequirement::Label() const {
    const std::shared_ptr<StaticEntity> found = entity.lock();
    if (!found) return QuestRequirementLookup::TitleOf(StaticEntityType);
    const JobType* job = StageJob(found->StageIndex);
    return job ? job->Title() : QuestRequirementLookup::TitleOf(StaticEntityType);
}

std::string StaticEntityQuestRequirement::Icon() const {
    const std::shared_ptr<StaticEntity> found = entity.lock();
    // Without an entity, -1 is out of range for StageJob, so the icon comes from the type or the
    // inspect fallback.
    return StageIcon(found ? found->StageIndex : -1);
}

// The lock ends with this call, so the returned pointer does not keep the entity alive.
Entity* StaticEntityQuestRequirement::GetRequirementEntity() const { return entity.lock().get(); }

void StaticEntityQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    QuestRequirement::Read(data, reader);
    reader.Reference(data, "StaticEntityType", StaticEntityType);
    StaticEntityViewGuid = reader.Value(data, "StaticEntityViewGuid", "");
}

void StaticEntityQuestRequirement::OnInitialize() {
    StaticEntity* found = FindEntity();
    // The search yields a raw pointer, so the owning reference is recovered through weak_from_this
    // before it is stored weakly.
    entity = found ? std::static_pointer_cast<StaticEntity>(found->weak_from_this().lock()) : nullptr;
    // An entity found by its view guid can differ from the authored type, and the stage lookups
    // must use the stages of the entity's own type.
    if (found) StaticEntityType = found->StaticEntityType();
}

StaticEntity* StaticEntityQuestRequirement::FindEntity() const {
    if (StaticEntity* found = FirstOfType(StaticEntityType)) return found;
    if (StaticEntity* found = IEntityLocator::Current().StaticEntityOfView(StaticEntityViewGuid)) return found;
    WarnMissing(StaticEntityType);
    return nullptr;
}

StaticEntity* StaticEntityQuestRequirement::FirstOfType(const canopy::StaticEntityType* type) {
    return QuestRequirementLookup::FirstStaticEntityOfType(type);
}

void StaticEntityQuestRequirement::WarnMissing(const canopy::StaticEntityType* type) {
    engine::Log::Warning("Could not find static entity of type " + (type ? type->Name() : std::string("None")));
}

const JobType* StaticEntityQuestRequirement::StageJob(int stageIndex) const {
    // With three stages, indices 0 to 2 pass, while -1, 3 or a missing type give no job.
    if (!StaticEntityType || stageIndex < 0 || stageIndex >= static_cast<int>(StaticEntityType->Stages.size()))
        return nullptr;
    return StaticEntityType->Stages[static_cast<std::size_t>(stageIndex)].JobType;
}

std::string StaticEntityQuestRequirement::StageIcon(int stageIndex) const {
    if (const JobType* job = StageJob(stageIndex); job && !job->QuestIcon.empty()) return job->QuestIcon;
    if (StaticEntityType && !StaticEntityType->QuestIcon.empty()) return StaticEntityType->QuestIcon;
    return QuestRequirementLookup::InspectIcon();
}

}  // namespace canopy
