/*
 * Tallies the facts found for a group of animals and pays a reward once for completing it.
 * GetFactStats reads the animals afresh, IsRewardPending combines that tally with the linked save
 * record, and CollectReward goes through IsRewardPending before it marks the record and creates
 * pickups. A record has to be linked first; without one no reward is pending.
 */
#include "game/goals/FactablesCollection.h"

#include <algorithm>
#include <limits>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"
#include "game/core/AssetReferences.h"
#include "game/core/IListExtension.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/economy/ItemReward.h"
#include "game/goals/FactablesCollectionData.h"

namespace canopy {

std::vector<const IFactable*> FactablesCollection::Factables() const {
    std::vector<const IFactable*> entries;
    for (const AnimalType* animal : animalTypes)
        if (animal) entries.push_back(animal);
    return entries;
}

void FactablesCollection::GetFactStats(int& current, int& total) const {
    long long found = 0;
    long long facts = 0;
    for (const AnimalType* animal : animalTypes) {
        // Null entries in the list are skipped here, as in the other loops over it, and add to
        // neither sum.
        if (!animal) continue;
        found += animal->UnlockedFacts();
        facts += animal->factsAmount;
    }
    // The sums are kept in 64 bits and clamped at the end, so a huge total stops at the int
    // maximum instead of wrapping.
    constexpr long long MAX = std::numeric_limits<int>::max();
    current = static_cast<int>(std::min(found, MAX));
    total = static_cast<int>(std::min(facts, MAX));
}

const AnimalType* FactablesCollection::GetRandomUndiscoveredAnimalType() const {
    std::vector<const AnimalType*> open;
    for (const AnimalType* animal : animalTypes)
        if (animal && !animal->AllFactsDiscovered()) open.push_back(animal);
    return IListExtension::Random(open);
}

bool FactablesCollection::IsRewardPending() const {
    // Locked once and held for the whole check, since the collection itself keeps only a weak link
    // to the record.
    const auto record = Model();
    if (!record || record->IsRewardCollected) return false;
    int current = 0;
    int total = 0;
    GetFactStats(current, total);
    return current >= total;
}

bool FactablesCollection::CollectReward(engine::Vector3 position) const {
    if (!IsRewardPending()) return false;
    // Marked before paying, so that whatever the payment sets off cannot
    // pay it a second time.
    Model()->IsRewardCollected = true;
    const AssetReferences* references = AssetReferences::Instance();
    const HardCurrencyBalancing* balancing = HardCurrencyBalancing::Instance();
    if (!references || !balancing) {
        engine::Log::Error("FactablesCollection: no hard currency or balancing to pay the reward of " + Guid());
        return true;
    }
    auto reward = std::make_shared<ItemReward>(references->HardCurrencyItemType, balancing->FactablesCollectionReward,
                                               ItemSource::FactsCollection);
    reward->SetForceGroup(true);
    const auto group = std::make_shared<CollectableGroup>();
    // The one group is shared by the whole payment, and each pickup is collected in the same pass
    // that walks the new pickups.
    for (const auto& pickup : Collectable::CreateCollectables(reward, position, group)) pickup->Collect(true);
    return true;
}

void FactablesCollection::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.ReferenceList(data, "animalTypes", animalTypes);
}

}  // namespace canopy
