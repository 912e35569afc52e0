/*
 * Counts removals of obstacles whose type is in an authored list, and takes its label and icon
 * from the first entry. Read fills the list, CreateClone copies it, and OnInitialize subscribes to
 * the removal signal, whose handler filters by type before counting.
 */
#include "game/goals/RemoveDestructableEntityQuestRequirement.h"

#include <algorithm>

#include "game/core/EventBus.h"
#include "game/goals/QuestRequirementLookup.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/JobEntity.h"

namespace canopy {

std::string RemoveDestructableEntityQuestRequirement::Label() const {
    const DestructableType* first = DestructableTypes.empty() ? nullptr : DestructableTypes.front();
    return TermLabel("Quests/Description/RemoveDestructable", "type", QuestRequirementLookup::TitleOf(first));
}

std::string RemoveDestructableEntityQuestRequirement::Icon() const {
    const DestructableType* first = DestructableTypes.empty() ? nullptr : DestructableTypes.front();
    // A missing first type or one without its own icon falls through to the inspect icon.
    if (first && !first->QuestIcon.empty()) return first->QuestIcon;
    return QuestRequirementLookup::InspectIcon();
}

Entity* RemoveDestructableEntityQuestRequirement::GetRequirementEntity() const {
    return QuestRequirementLookup::FirstDiscoveredEntity([this](const JobEntity& entity) { return Lists(entity.EntityType); });
}

void RemoveDestructableEntityQuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    CountingQuestRequirement::Read(data, reader);
    reader.ReferenceList(data, "DestructableTypes", DestructableTypes);
    // With an empty list no removal could match and the count would never advance, so the asset is
    // reported at load.
    if (DestructableTypes.empty()) reader.Error("DestructableTypes", "lists no obstacle type to clear");
}

void RemoveDestructableEntityQuestRequirement::OnInitialize() { Listen(EventBus::DestructableRemovedSignal, this, &RemoveDestructableEntityQuestRequirement::OnDestructableRemoved); }

std::shared_ptr<QuestRequirement> RemoveDestructableEntityQuestRequirement::CreateClone() const {
    auto clone = CloneCounter<RemoveDestructableEntityQuestRequirement>();
    // The list belongs to this class, so it is copied here; a clone with an empty list would match
    // nothing.
    clone->DestructableTypes = DestructableTypes;
    return clone;
}

// Compares types by pointer identity; a null type never matches, even if the list holds a null
// entry.
bool RemoveDestructableEntityQuestRequirement::Lists(const canopy::EntityType* type) const {
    return type && std::find(DestructableTypes.begin(), DestructableTypes.end(), type) != DestructableTypes.end();
}

void RemoveDestructableEntityQuestRequirement::OnDestructableRemoved(DestructableEntity* entity) {
    // Stops at the goal: with 5 needed, a sixth removal is ignored.
    if (entity && Lists(entity->Type) && currentAmount != amountNeeded) Count(1);
}

}  // namespace canopy
