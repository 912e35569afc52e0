/*
 * Rewards and finishes the job that clears an entity from a forest. CreateRewards adds randomly
 * drawn seeds to the base job's rewards. OnJobCompleted records a cleared obstacle, disposes the
 * entity and can put a planting hole on the same cell.
 */
#include "game/world/DestructableJobType.h"

#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/world/DestructableEntity.h"
#include "game/world/Forest.h"
#include "game/world/HoleEntity.h"
#include "game/world/HoleEntityType.h"
#include "game/world/World.h"

namespace canopy {

canopy::RewardCollection DestructableJobType::CreateRewards() const {
    canopy::RewardCollection result = JobType::CreateRewards();
    // Works on a copy of the list, which is handed back below. Every option has its own draw, so
    // one job can give several seeds or none: with amount 30, a draw of 29 adds the seed and a
    // draw of 30 does not.
    auto items = result.ItemRewards();
    engine::Random& random = engine::Runtime::Current().GetRandom();
    // A seed option's amount is its chance in percent.
    for (const ItemReward& option : seedOptions)
        if (random.Range(0, 100) < option.amount) items.emplace_back(option.itemType, 1, Source);
    result.SetItemReward(std::move(items));
    return result;
}

void DestructableJobType::OnJobCompleted(JobEntity& jobEntity) const {
    auto* entity = dynamic_cast<GridEntity*>(&jobEntity);
    if (!entity) return;
    // Disposal can drop the forest's reference to the entity, so this one keeps it alive until the
    // method ends. The forest and cell are taken now for use after Dispose.
    const auto keepAlive = entity->shared_from_this();
    Forest* forest = entity->Forest();
    const engine::Vector2Int cell = entity->CellPosition;
    if (auto* obstacle = dynamic_cast<DestructableEntity*>(entity)) {
        World::Instance()->Stats.AddDestructableAmount(obstacle->Type);
        // Sent before Dispose, so listeners get the obstacle while it still stands.
        EventBus::DestructableRemovedSignal.Dispatch(obstacle);
    }
    entity->Dispose();
    if (!leavePlantableHole || !forest) return;
    const AssetReferences* references = AssetReferences::Instance();
    if (!references || !references->HoleEntityType) return;
    auto hole = std::dynamic_pointer_cast<GridEntity>(references->HoleEntityType->CreateEntity(cell, ""));
    forest->AddEntity(hole);
    // The area's view makes the hole's view as it joins; the hole is not
    // initialized, as it occupies nothing.
    forest->UpdateFertility();
}

bool DestructableJobType::IsValidJobEntity(const JobEntity* jobEntity) const {
    return dynamic_cast<const DestructableEntity*>(jobEntity) != nullptr;
}

void DestructableJobType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    JobType::Read(data, reader);
    leavePlantableHole = reader.Value(data, "leavePlantableHole", false);
    ItemReward::ReadList(data, "seedOptions", reader, seedOptions);
}

}  // namespace canopy
