#pragma once
// World lookups the requirement kinds share for the quest log's spot button
// and icons.

#include <functional>
#include <string>

namespace canopy {

class EntityType;
class JobEntity;
class JobType;
class StaticEntity;

class QuestRequirementLookup {
public:
    // The first static entity of the world whose type is the given one.
    static StaticEntity* FirstStaticEntityOfType(const EntityType* type);
    // The first job entity of the world that is out of the fog (an entity
    // without a view counts as discovered) and fits.
    static JobEntity* FirstDiscoveredEntity(const std::function<bool(const JobEntity&)>& fits);
    // The first job entity of the world that fits, in the fog or not.
    static JobEntity* FirstEntity(const std::function<bool(const JobEntity&)>& fits);
    // The job type's quest icon, else the shared inspect icon.
    static std::string JobIcon(const JobType* jobType);
    // AssetReferences' inspect icon; empty without the asset.
    static std::string InspectIcon();
    // The translation of an entity type's title; empty without a type.
    static std::string TitleOf(const EntityType* type);
};

}  // namespace canopy
