/*
 * Searches the live world and the shared assets for things the quest log shows. The searches walk
 * the world's lists in order and return the first match. Nothing is cached, and the results are
 * plain pointers that carry no ownership, with null for no match.
 */
#include "game/goals/QuestRequirementLookup.h"

#include "game/core/AssetReferences.h"
#include "game/services/Localization.h"
#include "game/world/EntityType.h"
#include "game/world/IEntityLocator.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {

StaticEntity* QuestRequirementLookup::FirstStaticEntityOfType(const EntityType* type) {
    const World* world = World::Instance().get();
    // A missing type matches nothing, rather than an entity that has no type.
    if (!world || !type) return nullptr;
    for (const auto& entity : world->StaticEntities())
        if (entity->EntityType == type) return entity.get();
    return nullptr;
}

JobEntity* QuestRequirementLookup::FirstDiscoveredEntity(const std::function<bool(const JobEntity&)>& fits) {
    const World* world = World::Instance().get();
    if (!world) return nullptr;
    for (JobEntity* entity : world->Entities())
        if (IEntityLocator::Current().IsDiscovered(entity) && fits(*entity)) return entity;
    return nullptr;
}

JobEntity* QuestRequirementLookup::FirstEntity(const std::function<bool(const JobEntity&)>& fits) {
    const World* world = World::Instance().get();
    if (!world) return nullptr;
    // Same walk as FirstDiscoveredEntity without the fog test, so it can return an entity the
    // player has not uncovered.
    for (JobEntity* entity : world->Entities())
        if (fits(*entity)) return entity;
    return nullptr;
}

std::string QuestRequirementLookup::JobIcon(const JobType* jobType) {
    // A job type with an empty icon is treated like no job type and gets the shared icon.
    if (jobType && !jobType->QuestIcon.empty()) return jobType->QuestIcon;
    return InspectIcon();
}

std::string QuestRequirementLookup::InspectIcon() {
    const AssetReferences* references = AssetReferences::Instance();
    return references ? references->InspectIcon : std::string();
}

std::string QuestRequirementLookup::TitleOf(const EntityType* type) {
    return type ? Localization::GetTranslation(type->Title) : std::string();
}

}  // namespace canopy
