/*
 * Assembles a daily quest in CreateQuest, one slot at a time. Each slot first tries its own
 * builder, which returns null when the world has nothing suitable or a chance roll fails, and
 * append then fills the gap with an item requirement. Slots are filled one after another because
 * GenerateItemRequirement looks at the list so far to avoid asking for the same item twice. The
 * shuffle comes last, so the order of building does not show in the quest.
 */
#include "game/goals/DailyQuestMaker.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/core/FloatToInt.h"
#include "game/core/IListExtension.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/StoreEntityType.h"
#include "game/goals/BuyFromStoreQuestRequirement.h"
#include "game/goals/DailyQuest.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/OrderFromOrdererQuestRequirement.h"
#include "game/goals/RaidQuestRequirement.h"
#include "game/goals/WorldOrderQuestRequirement.h"
#include "game/world/StaticEntity.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// 2 or 3.
int DrawAmount(std::mt19937& generator) { return std::uniform_int_distribution<int>(2, 3)(generator); }

// Candidates are collected per placed entity, not per type, so an orderer type standing twice in
// the world is entered twice and is twice as likely to be drawn as one standing once. Types
// without slots are left out, and with no candidates the result is null.
std::shared_ptr<QuestRequirement> OrdererRequirement(const World& world, std::mt19937& generator) {
    std::vector<const OrdererEntityType*> candidates;
    for (const auto& entity : world.StaticEntities())
        if (const auto* type = dynamic_cast<const OrdererEntityType*>(entity->EntityType); type && type->TotalSlots() > 0)
            candidates.push_back(type);
    if (candidates.empty()) return nullptr;
    auto requirement = std::make_shared<OrderFromOrdererQuestRequirement>();
    requirement->OrdererEntityType = IListExtension::Random(candidates, generator);
    requirement->amountNeeded = DrawAmount(generator);
    return requirement;
}

std::shared_ptr<QuestRequirement> StoreRequirement(const World& world, std::mt19937& generator) {
    std::vector<const StoreEntityType*> candidates;
    // The stage belongs to the placed entity, not to its type, so an unfinished store is skipped
    // here even when another of the same type is finished.
    for (const auto& entity : world.StaticEntities())
        if (const auto* type = dynamic_cast<const StoreEntityType*>(entity->EntityType); type && entity->IsFinalStage())
            candidates.push_back(type);
    if (candidates.empty()) return nullptr;
    auto requirement = std::make_shared<BuyFromStoreQuestRequirement>();
    requirement->StoreEntityType = IListExtension::Random(candidates, generator);
    requirement->amountNeeded = DrawAmount(generator);
    return requirement;
}

// Asks for an animal order while some animal still has facts to find.
std::shared_ptr<QuestRequirement> AnimalRequirement() {
    // The constant is a threshold to exceed, not the chance itself: a roll of 0.5 gives up, a roll
    // of 0.6 goes on.
    if (engine::Runtime::Current().GetRandom().Value() <= DailyQuestMaker::ANIMAL_REQUIREMENT_CHANCE_ABOVE)
        return nullptr;
    long long unlocked = 0;
    long long total = 0;
    for (const AnimalType* animal : AnimalType::All()) {
        unlocked += animal->UnlockedFacts();
        total += animal->factsAmount;
    }
    // With every fact found an animal order could never come.
    if (unlocked >= total) return nullptr;
    auto requirement = std::make_shared<WorldOrderQuestRequirement>();
    requirement->amountNeeded = 1;
    return requirement;
}

std::shared_ptr<QuestRequirement> RaidRequirement(const World& world) {
    const AssetReferences* references = AssetReferences::Instance();
    if (!references || !world.Progression.HasKey(references->RaidsUnlockedKey)) return nullptr;
    // Rolled only after the unlock check, so a world without raids draws no number here. The roll
    // has to exceed 0.7, which for a uniform roll between 0 and 1 is about three times in ten.
    if (engine::Runtime::Current().GetRandom().Value() <= DailyQuestMaker::RAID_REQUIREMENT_CHANCE_ABOVE) return nullptr;
    auto requirement = std::make_shared<RaidQuestRequirement>();
    requirement->amountNeeded = 1;
    return requirement;
}

bool Asks(const std::vector<std::shared_ptr<QuestRequirement>>& list, const ItemType* itemType) {
    return std::any_of(list.begin(), list.end(), [itemType](const auto& requirement) {
        // The cast gives null for other kinds, so only item requirements can count as asking for
        // an item.
        const auto* item = dynamic_cast<const ItemQuestRequirement*>(requirement.get());
        return item && item->ItemType == itemType;
    });
}

}  // namespace

int DailyQuestMaker::TargetValue() {
    const World* world = World::Instance().get();
    const int level = world ? world->ExperienceLevel : 1;
    // Level 2 gives 4, and level 3 gives 5.5, rounded to 6. Level 1, also assumed when there is no
    // world, gives 2.5, rounded to 2.
    return FloatToInt::Round(static_cast<float>(level) * 1.5f + 1.0f);
}

std::shared_ptr<ItemQuestRequirement> DailyQuestMaker::GenerateItemRequirement(
    const std::vector<std::shared_ptr<QuestRequirement>>& list) {
    const int target = TargetValue();
    // Only items worth between 1 and the target give an amount of at least
    // one; drawing among those alone keeps the draw from running for ever.
    std::vector<std::pair<const ItemType*, int>> fitting;
    for (const ItemType* item : ItemType::All()) {
        if (!item->IsAvailable() || !item->IncludeInDailyQuest) continue;
        const int value = item->HardCurrencyValue();
        if (value >= 1 && value <= target) fitting.emplace_back(item, value);
    }
    if (fitting.empty()) {
        engine::Log::Error("DailyQuestMaker: no daily quest item is worth between 1 and " + std::to_string(target) +
                           " hard currency");
        return nullptr;
    }
    std::vector<std::pair<const ItemType*, int>> unasked;
    for (const auto& candidate : fitting)
        if (!Asks(list, candidate.first)) unasked.push_back(candidate);
    // When each fitting item is already asked for, the draw goes back to the full list, so a
    // repeated item is preferred to a missing requirement.
    const auto picked = IListExtension::Random(unasked.empty() ? fitting : unasked);
    auto requirement = std::make_shared<ItemQuestRequirement>();
    requirement->ItemType = picked.first;
    // Whole division rounds down, and with a value no greater than the target it gives at least 1:
    // a target of 8 and an item worth 3 ask for 2.
    requirement->amountNeeded = target / picked.second;
    return requirement;
}

std::shared_ptr<DailyQuest> DailyQuestMaker::CreateQuest() {
    std::vector<std::shared_ptr<QuestRequirement>> list;
    const World* world = World::Instance().get();
    // Its own stream, so the other draws of the day do not change which orderer and store it asks for.
    std::mt19937& generator = engine::Runtime::Current().RandomStream("daily quest").Generator();
    const auto append = [&list](std::shared_ptr<QuestRequirement> requirement) {
        if (!requirement) requirement = GenerateItemRequirement(list);
        // With no fitting item the slot stays out of the list, so a quest can end up with fewer
        // requirements than slots.
        if (requirement) list.push_back(std::move(requirement));
    };
    append(world ? OrdererRequirement(*world, generator) : nullptr);
    append(world ? StoreRequirement(*world, generator) : nullptr);
    append(AnimalRequirement());
    append(world ? RaidRequirement(*world) : nullptr);
    IListExtension::Shuffle(list);
    return std::make_shared<DailyQuest>(std::move(list));
}

}  // namespace canopy
