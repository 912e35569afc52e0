/*
 * Drives a tree from planting to retirement. Until Grow marks it fully grown it stores no rain and
 * offers no job; afterwards ProcessRain fills Water and HarvestWater turns it into collectables.
 * Completed jobs and harvested water both draw on HarvestsLeft. Starting a job empties the water
 * store, and rain is ignored while a job runs.
 */
#include "game/world/TreeEntity.h"

#include <algorithm>
#include <limits>

#include "game/core/AssetReferences.h"
#include "game/economy/Collectable.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"
#include "game/services/Analytics.h"
#include "game/world/DestructableJobType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/Job.h"
#include "game/world/Tile.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {
TreeEntity::TreeEntity(const TreeType* type, engine::Vector2Int cell)
    : GridEntity(type, cell), Type(type), HarvestsLeft(type ? type->MaxHarvests : 0) {}

bool TreeEntity::HasJob() const { return CurrentJob != nullptr; }

bool TreeEntity::IsReadyForRetirement() const { return Type->MaxHarvests > 0 && HarvestsLeft <= 0; }

bool TreeEntity::CanBeWatered() const {
    return IsFullyGrown && (Type->MaxHarvests <= 0 || HarvestsLeft > 0) && Type->GrowFruitJobType && !HasJob();
}

void TreeEntity::Initialize() {
    GridEntity::Initialize();
    // While this is set, Tile::IsAccessable reports the tile as blocked; Dispose clears it again.
    if (canopy::Tile* tile = Tile()) tile->HasPlantedTree = true;
}

void TreeEntity::Dispose() {
    if (canopy::Tile* tile = Tile()) tile->HasPlantedTree = false;
    GridEntity::Dispose();
}

const JobType* TreeEntity::AvailableJob() const {
    if (IsFullyGrown && (Type->MaxHarvests <= 0 || HarvestsLeft > 0)) return Type->RemoveTreeJobType;
    return nullptr;
}

void TreeEntity::OnJobStarted(const JobType*) {
    // Any job on the tree discards its stored rain water.
    Water = 0;
    WaterChangedSignal.Dispatch();
    CanBeWateredChangedSignal.Dispatch();
}

void TreeEntity::OnJobCompleted(const JobType* jobType) {
    const auto* fruit = dynamic_cast<const GrowFruitJobType*>(jobType);
    // A fruit job uses up its Quantity, any other job one: 5 left and a Quantity of 3 leave 2. The
    // cap at MaxHarvests below keeps a negative quantity from raising the count above the maximum.
    const int uses = fruit ? fruit->Quantity : 1;
    // Wide arithmetic: authored quantities must not overflow the count.
    const long long left = static_cast<long long>(HarvestsLeft) - uses;
    HarvestsLeft = static_cast<int>(std::clamp<long long>(std::min<long long>(left, Type->MaxHarvests),
                                                          std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    SetupRetirementIfNeeded();
    CanBeWateredChangedSignal.Dispatch();
}

void TreeEntity::Grow() {
    if (IsFullyGrown) return;
    // Set before the fertility update and the signals, so both find a grown tree.
    IsFullyGrown = true;
    if (canopy::Forest* forest = Forest()) forest->UpdateFertility();
    FullyGrownSignal.Dispatch();
    SetupRetirementIfNeeded();
    CanBeWateredChangedSignal.Dispatch();
}

void TreeEntity::SetupRetirementIfNeeded() {
    if (HarvestsLeft > 0) return;
    ReadyForRetirementSignal.Dispatch();
    CanBeWateredChangedSignal.Dispatch();
    Analytics::Service().DispatchTreeReadyForRetirement(Type);
}

void TreeEntity::ProcessRain(int rainCount) {
    if (IsReadyForRetirement() || !IsFullyGrown || HasJob()) return;
    if (rainCount <= 0 || Water == Type->WaterMax) return;
    // Example: 3 stored and 2 rains give 3 + 2 * 5 = 13; a WaterMax of 10 cuts this to 10, and 7
    // harvests left cut it to 7. The second cap is needed because HarvestWater takes the stored
    // water off HarvestsLeft.
    const long long gained = static_cast<long long>(Water) + static_cast<long long>(rainCount) * WATER_GAIN_PER_RAIN;
    long long water = std::min<long long>(gained, Type->WaterMax);
    if (Type->MaxHarvests > 0) water = std::min<long long>(water, HarvestsLeft);
    Water = static_cast<int>(water);
    WaterChangedSignal.Dispatch();
}

void TreeEntity::HarvestWater() {
    if (Water == 0) return;
    const AssetReferences* references = AssetReferences::Instance();
    Inventory& inventory = World::Instance()->Inventory;
    const int room = inventory.GetMaxSize(Inventory::InventoryType::Water) -
                     inventory.GetSpaceOccupied(Inventory::InventoryType::Water);
    // The room is negative when the inventory holds more than its limit, hence the floor at 0.
    const int amount = std::max(0, std::min(room, Water));
    const auto reward = std::make_shared<ItemReward>(references ? references->WaterItemType : nullptr, amount,
                                                     ItemSource::Rain);
    for (const auto& pickup : Collectable::CreateCollectables(reward, WorldPosition())) pickup->Collect(true);
    // The whole store is taken off, not just the part that fitted: with room for 2 of 5, the
    // reward is 2 while the harvests drop by 5.
    HarvestsLeft -= Water;
    Water = 0;
    WaterChangedSignal.Dispatch();
    if (HarvestsLeft <= 0) ReadyForRetirementSignal.Dispatch();
}

}  // namespace canopy
