/*
 * Picks the entity to show for an item and the text term that goes with it. Find tries trees,
 * static entities, plantable tree types and raids in that order, and the first source that returns
 * true ends the search. A source writes the shared Finding only when it succeeds, so a failed one
 * leaves nothing behind for the next. Where candidates compete on a number, Least picks the
 * smallest key, and callers negate the key when they want the largest.
 */
#include "game/states/ItemProducerSearch.h"

#include <algorithm>
#include <vector>

#include "game/core/AssetReferences.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntityType.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidType.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/services/Localization.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntity.h"
#include "game/world/IEntityLocator.h"
#include "game/world/Job.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

// The candidate with the least of the key; on a tie the later one wins.
template <class T, class Key> T* Least(const std::vector<T*>& candidates, Key key) {
    // Keys 3, 1, 1 give the last candidate, because <= lets an equal one replace the earlier. An
    // empty list gives nullptr, which callers use as their no-match test.
    T* best = nullptr;
    for (T* candidate : candidates)
        if (!best || key(*candidate) <= key(*best)) best = candidate;
    return best;
}

bool GrowsFruit(const TreeType* type, const ItemType* item) {
    return type && type->GrowFruitJobType && type->GrowFruitJobType->ItemToGrow == item;
}

std::string FinderText(const Entity& entity) {
    return entity.EntityType ? entity.EntityType->FindResourceDialog() : "ResourceFinder/DefaultMessage";
}

bool IsVisible(const StaticEntity& entity) {
    const StaticEntityType* type = entity.StaticEntityType();
    if (!type) return true;
    // Each flag hides the entity only together with its own condition: a used entity stays visible
    // unless its type sets HideAfterUsed.
    return !(type->HideWhileExhausted && entity.IsExhausted()) && !(type->HideAfterUsed && entity.IsUsed);
}

const JobType* CurrentStageJob(const StaticEntity& entity) {
    const StaticEntityType* type = entity.StaticEntityType();
    if (!type || entity.StageIndex < 0 || entity.StageIndex >= static_cast<int>(type->Stages.size())) return nullptr;
    return type->Stages[static_cast<std::size_t>(entity.StageIndex)].JobType;
}

}  // namespace

std::string ItemProducerSearch::Finding::Text() const {
    return tree.empty() ? Localization::GetTranslation(term) : Localization::GetTranslation(term, "tree", tree);
}

ItemProducerSearch::Finding ItemProducerSearch::Find(const World& world, const ItemType* item,
                                                     const DiscoveredTest& isDiscovered) {
    Finding found;
    // A null item skips all the sources and gets the fail term.
    if (item && (FromTrees(world, item, isDiscovered, found) || FromStaticEntities(world, item, found) ||
                 FromPlantableSpot(world, item, found) || FromRaids(world, item, found)))
        return found;
    return {nullptr, FAIL_TERM, {}};
}

bool ItemProducerSearch::FromTrees(const World& world, const ItemType* item, const DiscoveredTest& isDiscovered,
                                   Finding& found) {
    const auto discovered = [&](const Entity& entity) {
        return isDiscovered ? isDiscovered(entity) : IEntityLocator::Current().IsDiscovered(&entity);
    };
    std::vector<TreeEntity*> trees;
    // The later passes all read this list, so undiscovered trees and trees ready for retirement
    // are out of every one of them.
    for (JobEntity* entity : world.Entities())
        if (auto* tree = dynamic_cast<TreeEntity*>(entity); tree && discovered(*tree) && !tree->IsReadyForRetirement())
            trees.push_back(tree);

    const AssetReferences* references = AssetReferences::Instance();
    // Water is judged by the amount stored, not by jobs. When no listed tree has a WaterMax above
    // 0, the search goes on to the fruit passes below.
    if (references && item == references->WaterItemType) {
        std::vector<TreeEntity*> storing;
        for (TreeEntity* tree : trees)
            if (tree->Type && tree->Type->WaterMax > 0) storing.push_back(tree);
        if (!storing.empty()) {
            // Water amounts of 2 and 7 become keys -2 and -7, so the tree with 7 wins.
            TreeEntity* fullest = Least(storing, [](const TreeEntity& tree) { return -tree.Water; });
            found = {fullest, FinderText(*fullest), {}};
            return true;
        }
    }

    std::vector<TreeEntity*> growingFruit, growingUp;
    for (TreeEntity* tree : trees) {
        // Trees without a job are left out here, which is what makes it valid for timeLeft to read
        // CurrentJob unchecked. They get their turn in the idle pass further down.
        if (!GrowsFruit(tree->Type, item) || !tree->CurrentJob) continue;
        const JobType* job = tree->CurrentJob->Type;
        if (job == tree->Type->GrowFruitJobType) growingFruit.push_back(tree);
        else if (job == tree->Type->GrowJobType) growingUp.push_back(tree);
    }
    const auto timeLeft = [](const TreeEntity& tree) { return tree.CurrentJob->DurationLeft; };
    if (TreeEntity* tree = Least(growingFruit, timeLeft)) {
        // The time left picks the line: 12 left gives the already-growing term, 0 gives the tree's
        // own finder text.
        found = {tree, tree->CurrentJob->DurationLeft > 0.0f ? "ResourceFinder/AlreadyGrowing" : FinderText(*tree), {}};
        return true;
    }
    // The order of passes is a preference: an idle tree that could start the fruit job comes
    // before one still busy with its GrowJobType. The first match in entity order wins. This pass
    // asks CanReward instead of comparing ItemToGrow.
    for (TreeEntity* tree : trees)
        if (!tree->CurrentJob && tree->Type && tree->Type->GrowFruitJobType && tree->Type->GrowFruitJobType->CanReward(item)) {
            found = {tree, "ResourceFinder/StartTreeJobForResource", {}};
            return true;
        }
    if (TreeEntity* tree = Least(growingUp, timeLeft)) {
        found = {tree, "ResourceFinder/GrowingTree", {}};
        return true;
    }
    return false;
}

bool ItemProducerSearch::FromStaticEntities(const World& world, const ItemType* item, Finding& found) {
    std::vector<StaticEntity*> visible;
    for (const auto& entity : world.StaticEntities())
        if (entity && IsVisible(*entity)) visible.push_back(entity.get());

    for (StaticEntity* entity : visible) {
        const auto* type = dynamic_cast<const ResourceConverterEntityType*>(entity->StaticEntityType());
        // Stores are passed over in this loop but can still match one of the later passes.
        if (!type || dynamic_cast<const StoreEntityType*>(type)) continue;
        const auto& items = type->PossibleItems;
        if (std::find(items.begin(), items.end(), item) == items.end()) continue;
        if (dynamic_cast<ResourceConverterEntity*>(entity)) {
            found = {entity, FinderText(*entity), {}};
            return true;
        }
        // The first visible non-store entity whose type lists the item settles this pass: if it is
        // not a ResourceConverterEntity, no further converter is looked at and the stage-job pass
        // takes over.
        break;
    }

    std::vector<StaticEntity*> rewarding;
    for (StaticEntity* entity : visible)
        if (const JobType* job = CurrentStageJob(*entity); job && job->CanReward(item)) rewarding.push_back(entity);
    if (StaticEntity* entity = Least(rewarding, [](const StaticEntity& e) { return e.ExhaustedTimer; })) {
        const bool converter = dynamic_cast<ResourceConverterEntity*>(entity) != nullptr;
        found = {entity, converter ? "ResourceFinder/BrokenConverter" : "ResourceFinder/DefaultMessage", {}};
        return true;
    }

    for (StaticEntity* entity : visible)
        if (const auto* type = dynamic_cast<const OrdererEntityType*>(entity->StaticEntityType());
            type && type->RewardItemType == item) {
            found = {entity, FinderText(*entity), {}};
            return true;
        }
    return false;
}

bool ItemProducerSearch::FromPlantableSpot(const World& world, const ItemType* item, Finding& found) {
    const std::vector<const TreeType*> types = TreeType::All();
    const auto tree = std::find_if(types.begin(), types.end(), [&](const TreeType* type) { return GrowsFruit(type, item); });
    if (tree == types.end()) return false;
    // The entity may be null when the world has no hole. That still counts as a find, so raids are
    // not tried for an item that some tree type grows.
    found = {FirstHole(world), "ResourceFinder/PlantTreeFirst", Localization::GetTranslation((*tree)->Title)};
    return true;
}

Entity* ItemProducerSearch::FirstHole(const World& world) {
    for (JobEntity* entity : world.Entities())
        if (dynamic_cast<HoleEntity*>(entity)) return entity;
    return nullptr;
}

bool ItemProducerSearch::FromRaids(const World& world, const ItemType* item, Finding& found) {
    std::vector<Raid*> paying;
    for (const auto& raid : world.Raids) {
        if (!raid || !raid->Type) continue;
        const auto& rewards = raid->Type->Rewards;
        if (std::any_of(rewards.begin(), rewards.end(), [&](const ItemReward& r) { return r.GetItemType() == item; }))
            paying.push_back(raid.get());
    }
    Raid* raid = Least(paying, [](const Raid& r) { return -r.ActiveIndex; });
    if (!raid) return false;
    const RaidNode* node = raid->GetNodeAtIndex(0);
    // The place to show is the first unit of the raid's node 0. Without a node or a unit it stays
    // null, and the raid still counts as found.
    Entity* opponent = node && !node->UnitEntities.empty() ? node->UnitEntities.front().get() : nullptr;
    found = {opponent, "ResourceFinder/DefaultMessage", {}};
    return true;
}

}  // namespace canopy
