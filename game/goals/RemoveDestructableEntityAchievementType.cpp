/*
 * Advances an achievement by one for each removed obstacle of a listed type. StartListening
 * connects the handler, then sums the world's destroyed amounts of the listed types and passes the
 * total to CatchUpTo.
 */
#include "game/goals/RemoveDestructableEntityAchievementType.h"

#include "engine/assets/AssetReader.h"
#include "game/core/EventBus.h"
#include "game/goals/AchievementFilters.h"
#include "game/world/DestructableEntity.h"
#include "game/world/World.h"
#include "game/world/DestructableType.h"

namespace canopy {

void RemoveDestructableEntityAchievementType::StartListening() const {
    listening = EventBus::DestructableRemovedSignal.Connect(this, &RemoveDestructableEntityAchievementType::OnDestructableRemoved);
    const auto& world = World::Instance();
    // Without a world there are no statistics to catch up with, but the connection made above
    // stands.
    if (!world) return;
    long long destroyed = 0;
    // Null entries are skipped; amounts of 3 and 4 for two types make a total of 7.
    for (const DestructableType* type : destructableTypes)
        if (type) destroyed += world->Stats.GetDestroyedAmount(type);
    CatchUpTo(destroyed);
}

void RemoveDestructableEntityAchievementType::OnDestructableRemoved(DestructableEntity* entity) const {
    if (entity && AchievementFilters::Lists(destructableTypes, entity->Type)) AddProgression(1);
}

void RemoveDestructableEntityAchievementType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    AchievementType::Read(data, reader);
    reader.ReferenceList(data, "destructableTypes", destructableTypes);
}

}  // namespace canopy
