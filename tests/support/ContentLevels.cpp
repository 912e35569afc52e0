/*
 * Turns the game's assets and scene files into rules and solves them by repeated lowering. The
 * constructor gathers who needs a key, who sets one and what pays an item, and stores callbacks in
 * place of levels because the tables they read are still empty. Settle then runs Lower over the
 * four tables until a round changes nothing. Queries read those tables and combine entries with
 * max where everything is needed and min where one will do, so they give final levels after
 * Settle. The callbacks capture this, so the object must stay where it was built, and the assets
 * must outlive it.
 */
#include "support/ContentLevels.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "game/core/AssetReferences.h"
#include "game/economy/AnimalOrderManagerData.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntityType.h"
#include "game/goals/BuyFromStoreQuestRequirement.h"
#include "game/goals/CompleteJobListQuestRequirement.h"
#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/OrderFromOrdererQuestRequirement.h"
#include "game/goals/QuestType.h"
#include "game/goals/RaidNodeQuestRequirement.h"
#include "game/goals/RaidQuestRequirement.h"
#include "game/goals/RemoveDestructableEntityQuestRequirement.h"
#include "game/goals/StaticEntityStageQuestRequirement.h"
#include "game/goals/WorldOrderQuestRequirement.h"
#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/JobType.h"
#include "game/world/ProgressionKeys.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeType.h"

namespace testing_support {

using namespace canopy;

namespace {

// A missing entry reads as NEVER without being inserted, so const queries and half-settled rounds
// can ask about things that have no level yet.
template <class Map, class Key> int LevelIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? ContentLevels::NEVER : found->second;
}

// A key field's value: a guid text, {"guid": text}, or a list of either.
std::vector<std::string> GuidsIn(const nlohmann::json& value) {
    // Recurses for each entry, so a list may mix plain texts and guid objects, and nested lists
    // come out flat.
    if (value.is_array()) {
        std::vector<std::string> guids;
        for (const auto& entry : value)
            for (std::string& guid : GuidsIn(entry)) guids.push_back(std::move(guid));
        return guids;
    }
    if (value.is_string()) return {value.get<std::string>()};
    if (value.is_object() && value.contains("guid") && value["guid"].is_string()) return {value["guid"].get<std::string>()};
    // Null, a number or an object without a text guid names no key, so the field adds neither a
    // need nor a setter.
    return {};
}

// Takes the first such asset in load order when there are several; callers must handle null for
// none.
const AnimalOrderManagerData* AnimalOrders(const ContentLevels& levels) {
    const auto all = levels.AllOf<AnimalOrderManagerData>();
    return all.empty() ? nullptr : all.front();
}

}  // namespace

// Type and Field are matched exactly against a node's "$type" and member name. A component or
// field renamed in the game must be renamed here too, or its keys silently drop out of the
// gathering. A gate field has its own row as a requirer; naming it as Gate also makes the setter
// wait for it.
const std::vector<ContentLevels::KeyField> ContentLevels::KEY_FIELDS = {
    {"RaidView", "unlockKey", false, ""},
    {"RaidView", "setKeyOnCompletion", true, "unlockKey"},
    {"StaticEntityView", "requiredKey", false, ""},
    {"StaticEntityView", "activateKeyOnUse", true, "requiredKey"},
    {"EcoPointView", "requiredKey", false, ""},
    {"EcoPointView", "activateKeyOnUse", true, "requiredKey"},
    {"HoleEntityView", "requiredKey", false, ""},
    {"CameraBoundsView", "unlockAtKey", false, ""},
    // A fog lifts on its key or its level, whichever comes first.
    {"FogView", "progressionKeyTrigger", false, ""},
    {"FogView", "activateKeyOnDissolve", true, ""},
    {"ProgressionKeyEnablerComponent", "enableOnKey", false, ""},
    {"ProgressionKeyEnablerComponent", "anyKeys", false, ""},
    {"ProgressAnimationReaction", "ActivationKey", false, ""},
    {"ProgressAnimationReaction", "DeactivationKey", false, ""},
    {"TriggerDialogComponent", "progressionKeyTrigger", false, ""},
    {"TriggerDialogComponent", "additionalProgressionKeysTrigger", false, ""},
    {"TriggerDialogComponent", "multiplePossibleProgressionKeysTrigger", false, ""},
    // A trigger dialog's guid is its completion key, set once it has played.
    {"TriggerDialogComponent", "guid", true, "progressionKeyTrigger"},
    // A dialog's behaviour sets its key when the dialog starts.
    {"DialogProgressionKeyBehaviourComponent", "keyToActivate", true, ""},
};

ContentLevels::ContentLevels(std::vector<const engine::Asset*> all, const std::vector<File>& scenesAndTemplates)
    : assets(std::move(all)) {
    // Points into the asset and does not copy the key; with several AssetReferences the last one
    // wins. It stays null if there is none.
    for (const auto* references : AllOf<AssetReferences>()) raidsKey = &references->RaidsUnlockedKey;
    // Links each stage's job to the one before it, so JobOwnLevel can keep the stages in order.
    // Starting at 1 skips the first stage, which waits for nothing, and also copes with types that
    // have no stages.
    for (const auto* type : AllOf<StaticEntityType>())
        for (std::size_t i = 1; i < type->Stages.size(); ++i) previousStage[type->Stages[i].JobType] = type->Stages[i - 1].JobType;
    // Fruit can grow after the tree itself has grown. A tree without a grow job stores null here,
    // which Job reads as NEVER.
    for (const auto* tree : AllOf<TreeType>())
        if (tree->GrowFruitJobType) treeOfFruit[tree->GrowFruitJobType] = tree->GrowJobType;
    GatherAssetKeys();
    for (const File& file : scenesAndTemplates) GatherSceneKeys(file);
    GatherItemSources();
}

void ContentLevels::Require(const ProgressionKey& key, const std::string& where) {
    if (!key.IsEmpty()) requirers.push_back({key.Guid(), where});
}

// Records the setter twice: with its place for messages, and with its callback for the solving. An
// empty key is dropped, matching Key, which treats it as no condition. A key may have several
// setters; Lower keeps the earliest.
void ContentLevels::Set(const ProgressionKey& key, const std::string& where, std::function<int()> level) {
    if (key.IsEmpty()) return;
    setterUses.push_back({key.Guid(), where});
    setters.push_back({key.Guid(), std::move(level)});
}

// Call before Settle, or call Settle again afterwards: a new setter can only lower levels, so
// solving goes on correctly from the settled tables. The callback must not return a higher level
// when other levels drop, or the lowering no longer holds.
void ContentLevels::AddKeySetter(const std::string& key, const std::string& where, std::function<int()> level) {
    Set(ProgressionKey(key), where, std::move(level));
}

// Ignores null, so callers can pass optional reward items unchecked. An item may be added many
// times, once per source.
void ContentLevels::Pays(const ItemType* item, std::function<int()> level) {
    if (item) sources.push_back({item, std::move(level)});
}

void ContentLevels::GatherAssetKeys() {
    for (const JobType* job : AllOf<JobType>()) {
        const std::string where = job->ResourcePath();
        for (const auto& key : job->RequiredProgressionKeys) Require(key, where);
        // Reads the job's level when called, during Lower; a number taken here would be NEVER for
        // good.
        const auto level = [this, job] { return Job(job); };
        Set(job->progressionKeyOnCompletion, where, level);
        for (const auto& key : job->AdditionalProgressionKeysOnCompletion) Set(key, where, level);
        // Growing a tree sets no job-done key.
        if (!dynamic_cast<const GrowJobType*>(job)) Set(job->JobDoneProgressionKey(), where, level);
        Set(job->JobVisitedProgressionKey(), where + " (visited)", level);
    }
    for (const QuestType* quest : AllOf<QuestType>()) {
        for (const auto& key : quest->requiredProgressionKeys) Require(key, quest->ResourcePath());
        Set(quest->CompletedProgressionKey(), quest->ResourcePath(), [this, quest] { return QuestDone(quest); });
    }
    for (const ItemType* item : AllOf<ItemType>()) Require(item->RequiredKey, item->ResourcePath());
    for (const auto* orderer : AllOf<OrdererEntityType>())
        for (const auto& key : orderer->SlotUnlockRequirements) Require(key, orderer->ResourcePath() + " (a slot)");
    // AllOf matches by dynamic_cast, so stores, being converters, are included. The visited key
    // counts as settable once every stage is built.
    for (const auto* converter : AllOf<ResourceConverterEntityType>())
        Set(converter->VisitedProgressionKey(), converter->ResourcePath() + " (visited)",
            [this, converter] { return FinalStage(converter); });
    if (const AnimalOrderManagerData* orders = AnimalOrders(*this)) {
        Require(orders->RequiredProgressionKey, orders->ResourcePath());
        Require(orders->TutorialStageCompletedProgressionKey, orders->ResourcePath() + " (end of the tutorial)");
    }
    for (const auto* references : AllOf<AssetReferences>()) {
        Require(references->RainUnlockedKey, "the rain clock (AssetReferences.RainUnlockedKey)");
        Require(references->RaidsUnlockedKey, "the daily quest's raid (AssetReferences.RaidsUnlockedKey)");
    }
}

// Walks the whole JSON tree, since components can sit at any depth. The lambda receives itself as
// self because it cannot name itself. Only copies of names, guids and levels are kept, so the file
// need not outlive the constructor.
void ContentLevels::GatherSceneKeys(const File& file) {
    const auto walk = [&](const auto& self, const nlohmann::json& node, const std::string& object) -> void {
        if (node.is_array()) {
            for (const auto& entry : node) self(self, entry, object);
            return;
        }
        if (!node.is_object()) return;
        // A node without a name takes the one of its nearest named ancestor, or the file name at
        // the top. A RaidView inside an object "Gate" of file F is thus reported as "F: Gate
        // RaidView.unlockKey".
        const std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : object;
        const std::string type = node.contains("$type") && node["$type"].is_string() ? node["$type"].get<std::string>() : "";
        for (const KeyField& field : KEY_FIELDS) {
            if (field.Type != type || !node.contains(field.Field)) continue;
            const std::string where = file.Name + ": " + name + " " + type + "." + field.Field;
            for (const std::string& guid : GuidsIn(node[field.Field])) {
                if (!field.Sets) {
                    Require(ProgressionKey(guid), where);
                    continue;
                }
                // The setter waits for all of its gate keys as well as its own level: with
                // requiredExperienceLevel 3 and gates first set at 2 and 5, the key comes at 5. A
                // component without that field counts as level 1.
                const std::vector<std::string> gates = node.contains(field.Gate) ? GuidsIn(node[field.Gate]) : std::vector<std::string>{};
                const int ownLevel = node.value("requiredExperienceLevel", 1);
                Set(ProgressionKey(guid), where, [this, gates, ownLevel] {
                    int level = std::max(1, ownLevel);
                    for (const std::string& gate : gates) level = std::max(level, Key(ProgressionKey(gate)));
                    return level;
                });
            }
        }
        // Goes on into nested objects and arrays even below a matched component, as it may hold
        // further components.
        for (const auto& [key, value] : node.items())
            if (value.is_structured()) self(self, value, name);
    };
    walk(walk, file.Data, file.Name);
}

void ContentLevels::GatherItemSources() {
    for (const JobType* job : AllOf<JobType>()) {
        const auto level = [this, job] { return Job(job); };
        for (const ItemReward& reward : job->rewards.ItemRewards()) Pays(reward.itemType, level);
        // A random reward counts as soon as the job can be done: the level says when the item can
        // first be had, not when it is certain. The seed options below are treated the same way.
        for (const ItemReward& reward : job->singleRandomItemRewards) Pays(reward.itemType, level);
        if (const auto* clearing = dynamic_cast<const DestructableJobType*>(job))
            for (const ItemReward& seed : clearing->seedOptions) Pays(seed.itemType, level);
        if (const auto* fruit = dynamic_cast<const GrowFruitJobType*>(job)) Pays(fruit->ItemToGrow, level);
    }
    for (const auto* references : AllOf<AssetReferences>()) {
        // The start-up gift.
        Pays(references->HardCurrencyItemType, [] { return 1; });
        // Water comes from a grown tree that can hold some, so its earliest level is that of the
        // first such tree to finish growing.
        for (const TreeType* tree : AllOf<TreeType>())
            if (tree->WaterMax > 0 && tree->GrowJobType)
                Pays(references->WaterItemType, [this, tree] { return Job(tree->GrowJobType); });
    }
    for (const auto* converter : AllOf<ResourceConverterEntityType>()) {
        // A store sells for its currency, so the product's recipe items need not be in hand; other
        // converters use them up. A converter finished at 3 with inputs first had at 2 and 5 makes
        // its product from 5 on.
        const auto* store = dynamic_cast<const StoreEntityType*>(converter);
        for (const ItemType* product : converter->PossibleItems)
            Pays(product, [this, converter, store, product] {
                int level = FinalStage(converter);
                if (store) return std::max(level, Item(store->Currency));
                for (const ItemReward& input : product->ChildItems) level = std::max(level, Item(input.itemType));
                return level;
            });
    }
    // The reward arrives with a filled order, so it needs an open slot and one askable item, not
    // just the building.
    for (const auto* orderer : AllOf<OrdererEntityType>())
        Pays(orderer->RewardItemType, [this, orderer] { return Orders(orderer); });
    for (const QuestType* quest : AllOf<QuestType>())
        Pays(quest->Reward.itemType, [this, quest] { return QuestDone(quest); });
}

// Tables start at NEVER and come down, so a closed circle never justifies itself: a job that costs
// the item which only it pays stays at NEVER, as does the item.
void ContentLevels::Settle() {
    // Each round can only lower a level, so this ends; the bound guards a fault here.
    for (int round = 0; round < 1000 && Lower(); ++round) {}
}

// Entries are lowered in place, so later steps of a round already use the new values. The order of
// the loops changes the number of rounds, not the result, because the rules only take max and min
// of other levels.
bool ContentLevels::Lower() {
    bool changed = false;
    const auto lower = [&changed](auto& map, const auto& key, int value) {
        // Creates the entry at NEVER on first sight; after that a higher value is ignored, which
        // is how the earliest of several sources or setters wins.
        auto& slot = map.try_emplace(key, NEVER).first->second;
        if (value < slot) {
            slot = value;
            changed = true;
        }
    };
    for (const JobType* job : AllOf<JobType>()) lower(jobs, job, JobOwnLevel(job));
    for (const Setter& setter : setters) lower(keys, setter.Key, setter.Level());
    // A source alone is not enough, the item must be available too. With availability 4 and
    // sources at 2 and 6, the first gives 4 and the second changes nothing.
    for (const Source& source : sources) lower(items, source.Item, std::max(Available(source.Item), source.Level()));
    // A quest is done when it can start and its hardest requirement can be met; with no
    // requirements it is done at its start level.
    for (const QuestType* quest : AllOf<QuestType>()) {
        int level = QuestStart(quest);
        for (std::size_t i = 0; i < quest->Requirements().size(); ++i) level = std::max(level, Asked(*quest, i));
        lower(questsDone, quest, level);
    }
    return changed;
}

// An empty key means no condition, hence level 1, while a key that nothing sets stays at NEVER.
int ContentLevels::Key(const ProgressionKey& key) const { return key.IsEmpty() ? 1 : LevelIn(keys, key.Guid()); }

int ContentLevels::Item(const ItemType* item) const { return item ? LevelIn(items, item) : NEVER; }

int ContentLevels::Available(const ItemType* item) const { return Available(item, 0); }

// Follows the recipe down through its inputs and takes the latest level found. The depth limit
// ends a recipe that contains itself, which then counts as NEVER, as does one with a null input.
int ContentLevels::Available(const ItemType* item, int depth) const {
    if (!item || depth > 32) return NEVER;
    int level = std::max({1, item->RequiredLevel, Key(item->RequiredKey)});
    for (const ItemReward& input : item->ChildItems) level = std::max(level, Available(input.itemType, depth + 1));
    return level;
}

// Looks up the level found so far; JobOwnLevel works out a new one from the tables, and Lower
// stores it.
int ContentLevels::Job(const JobType* job) const { return job ? LevelIn(jobs, job) : NEVER; }

int ContentLevels::JobOwnLevel(const JobType* job) const {
    int level = std::max(1, job->RequiredExperienceLevel);
    for (const auto& key : job->RequiredProgressionKeys) level = std::max(level, Key(key));
    // Costs must have a source, not just be available, so Item is used here and not Available.
    for (const ItemReward& cost : job->Requirements()) level = std::max(level, Item(cost.itemType));
    // A stage whose own conditions are met at 2 still waits until 5 if the stage before it is done
    // at 5.
    if (const auto found = previousStage.find(job); found != previousStage.end()) level = std::max(level, Job(found->second));
    if (const auto found = treeOfFruit.find(job); found != treeOfFruit.end()) level = std::max(level, Job(found->second));
    // Raid jobs carry no key of their own for this, so the shared raids key is added here.
    if (job->Source == ItemSource::Raid && raidsKey) level = std::max(level, Key(*raidsKey));
    return level;
}

// A null type or one without stages counts as ready at level 1, but a stage with a null job gives
// NEVER.
int ContentLevels::FinalStage(const StaticEntityType* type) const {
    int level = 1;
    if (type)
        for (const auto& stage : type->Stages) level = std::max(level, Job(stage.JobType));
    return level;
}

// Needs all keys and all dependencies. Null dependencies are skipped; quests that depend on each
// other in a circle stay at NEVER.
int ContentLevels::QuestStart(const QuestType* quest) const {
    int level = std::max(1, quest->requiredLevel);
    for (const auto& key : quest->requiredProgressionKeys) level = std::max(level, Key(key));
    for (const QuestType* dependency : quest->dependencies)
        if (dependency) level = std::max(level, QuestDone(dependency));
    return level;
}

int ContentLevels::QuestDone(const QuestType* quest) const { return LevelIn(questsDone, quest); }

// One slot is enough, so the earliest counts: without default slots and with unlock keys at 4 and
// 7, a slot opens at 4, and an orderer built at 6 opens at 6. The pointer must not be null.
int ContentLevels::OrdererOpen(const OrdererEntityType* orderer) const {
    int slot = orderer->DefaultSlotsAmount > 0 ? 1 : NEVER;
    for (const auto& key : orderer->SlotUnlockRequirements) slot = std::min(slot, Key(key));
    return std::max(FinalStage(orderer), slot);
}

// One item that can be had is enough to fill an order. Missing settings or an empty item list
// leave this at NEVER.
int ContentLevels::Orders(const OrdererEntityType* orderer) const {
    int item = NEVER;
    if (orderer->OrdererSettings)
        for (const ItemType* asked : orderer->OrdererSettings->AvailableItems) item = std::min(item, Item(asked));
    return std::max(OrdererOpen(orderer), item);
}

// The index must be within quest.Requirements(). The kind is found by trying casts in turn, and
// null targets give NEVER except for the entity stage, where a null type gives 1.
int ContentLevels::Asked(const QuestType& quest, std::size_t index) const {
    const QuestRequirement* requirement = quest.Requirements()[index].get();
    if (const auto* item = dynamic_cast<const ItemQuestRequirement*>(requirement)) return Item(item->ItemType);
    if (const auto* stage = dynamic_cast<const StaticEntityStageQuestRequirement*>(requirement)) {
        int level = 1;
        const StaticEntityType* type = stage->StaticEntityType;
        // Reaching stage n takes the jobs before it: a target of 2 needs the jobs of stages 0 and
        // 1. A target past the end needs every stage.
        for (int i = 0; type && i < stage->TargetStageIndex && i < static_cast<int>(type->Stages.size()); ++i)
            level = std::max(level, Job(type->Stages[static_cast<std::size_t>(i)].JobType));
        return level;
    }
    if (const auto* job = dynamic_cast<const CompleteJobQuestRequirement*>(requirement)) return Job(job->JobType);
    if (const auto* list = dynamic_cast<const CompleteJobListQuestRequirement*>(requirement)) {
        int level = NEVER;
        // The easiest job of the list decides, and an empty list gives NEVER. Destructable types
        // below work the same way.
        for (const JobType* job : list->JobTypes) level = std::min(level, Job(job));
        return level;
    }
    if (const auto* clearing = dynamic_cast<const RemoveDestructableEntityQuestRequirement*>(requirement)) {
        int level = NEVER;
        for (const DestructableType* type : clearing->DestructableTypes)
            if (type) level = std::min(level, Job(type->JobType));
        return level;
    }
    if (const auto* order = dynamic_cast<const OrderFromOrdererQuestRequirement*>(requirement))
        return order->OrdererEntityType ? Orders(order->OrdererEntityType) : NEVER;
    if (const auto* store = dynamic_cast<const BuyFromStoreQuestRequirement*>(requirement))
        return store->StoreEntityType ? std::max(FinalStage(store->StoreEntityType), Item(store->StoreEntityType->Currency))
                                      : NEVER;
    // World orders come from the animal order manager, which has no building or slots, so its key
    // and the first item that can be had decide.
    if (dynamic_cast<const WorldOrderQuestRequirement*>(requirement)) {
        const AnimalOrderManagerData* orders = AnimalOrders(*this);
        if (!orders || !orders->OrdererSettings) return NEVER;
        int item = NEVER;
        for (const ItemType* asked : orders->OrdererSettings->AvailableItems) item = std::min(item, Item(asked));
        return std::max(Key(orders->RequiredProgressionKey), item);
    }
    if (dynamic_cast<const RaidQuestRequirement*>(requirement) || dynamic_cast<const RaidNodeQuestRequirement*>(requirement))
        return raidsKey ? Key(*raidsKey) : NEVER;
    // Other kinds of requirement add no delay. A new kind that depends on content needs its own
    // branch above, or its quest may be given too early a level.
    return 1;
}

// The first catalogue with a non-empty label for the guid wins; the guid stays in the text so the
// key can be searched for in the content.
std::string ContentLevels::KeyName(const std::string& guid) const {
    for (const auto* catalogue : AllOf<ProgressionKeys>())
        if (const ProgressionKeys::Key* entry = catalogue->GetKey(guid); entry && !entry->Label.empty())
            return entry->Label + " (" + guid + ")";
    return guid;
}

}  // namespace testing_support
