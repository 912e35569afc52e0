/*
 * Turns the state of a running game into one JSON object, so that a run can be inspected from
 * outside. BuildWorldReport is the entry point: it writes the session values first, stops there
 * when no world exists, and otherwise calls one helper per section and stores each result under
 * its own key. The helpers share nothing with each other and only build values from what they
 * read; most take the world or a part of it, while the facts and the dialogs come from static
 * libraries and state. Missing objects show up as "None", zero, an empty string or JSON null, or
 * are left out, depending on the section.
 */
#include "game/core/startup/WorldReport.h"

#include <map>
#include <string>
#include <vector>

#include "game/core/TypeName.h"
#include "game/dialogs/DialogState.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"
#include "game/economy/ItemType.h"
#include "game/economy/Order.h"
#include "game/economy/OrderManager.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/StoreEntity.h"
#include "game/creatures/AnimalType.h"
#include "game/goals/Achievement.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/goals/FactablesLibrary.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidScenarioType.h"
#include "game/raids/RaidType.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/goals/DailyQuest.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestRequirement.h"
#include "game/goals/QuestType.h"
#include "game/services/Localization.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/DestructableType.h"
#include "game/world/EntityType.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationType.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GridEntity.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/ProgressionKeys.h"
#include "game/world/StaticEntity.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// Taken through a reference, typeid yields the class the entity really has, not JobEntity, so a
// tree and a store count as different kinds. The raw name differs between compilers, hence the
// pass through ReadableTypeName.
std::string KindOf(const JobEntity& entity) { return ReadableTypeName(typeid(entity).name()); }

// Names the entity's data type, where KindOf names its C++ class. An entity without a type still
// gets a row or a count, under "None".
std::string TypeNameOf(const JobEntity& entity) { return entity.EntityType ? entity.EntityType->Name() : "None"; }

// Counts the area's tiles by state and its entities by class. Fertile and dry split the total
// between them, while occupied and planted are counted independently and may overlap with either.
nlohmann::json AreaReport(const Forest& forest) {
    // The counters must exist before the loop: reading a missing key as an int would throw, since
    // operator[] creates it as null.
    nlohmann::json tiles = {{"total", 0}, {"fertile", 0}, {"dry", 0}, {"occupied", 0}, {"planted", 0}};
    // An area that has no graph keeps its zero counts and still appears in the report.
    if (forest.Graph) {
        for (const Tile* tile : forest.Graph->Tiles()) {
            tiles["total"] = tiles["total"].get<int>() + 1;
            // Each tile lands in exactly one of the two counters. Three tiles, two of them fertile
            // and one of those occupied, give total 3, fertile 2, dry 1, occupied 1.
            tiles[tile->IsFertile ? "fertile" : "dry"] = tiles[tile->IsFertile ? "fertile" : "dry"].get<int>() + 1;
            if (tile->IsOccupied) tiles["occupied"] = tiles["occupied"].get<int>() + 1;
            if (tile->HasPlantedTree) tiles["planted"] = tiles["planted"].get<int>() + 1;
        }
    }
    // A std::map with string keys converts to a JSON object, so a kind with no entity is absent,
    // not zero, and an area without entities gives an empty object.
    std::map<std::string, int> kinds;
    for (const auto& entity : forest.Entities()) ++kinds[KindOf(*entity)];
    nlohmann::json area;
    area["guid"] = forest.Guid;
    area["green"] = forest.IsGreen();
    area["tiles"] = tiles;
    area["entities"] = kinds;
    return area;
}

// Walks the world's entities once and fills three results: a count of offered jobs by name, and a
// list each for the jobs still running and those done.
nlohmann::json JobsReport(const World& world) {
    nlohmann::json running = nlohmann::json::array();
    nlohmann::json finished = nlohmann::json::array();
    std::map<std::string, int> available;
    for (JobEntity* entity : world.Entities()) {
        // AvailableJob is asked only after HasJobAvailable has agreed, and a null answer is passed
        // over as well.
        if (const JobType* offered = entity->HasJobAvailable() ? entity->AvailableJob() : nullptr)
            ++available[offered->Name()];
        // This comes after the count above, so an entity that offers a job and also has a current
        // one appears in both places.
        if (!entity->CurrentJob) continue;
        // The same entry serves both lists; IsDone alone decides which one receives it.
        nlohmann::json job = {{"job", entity->CurrentJob->Type->Name()}, {"entity", TypeNameOf(*entity)},
                              {"secondsLeft", entity->CurrentJob->DurationLeft}};
        (entity->CurrentJob->IsDone ? finished : running).push_back(job);
    }
    return {{"available", available}, {"running", running}, {"finished", finished}};
}

// Who is in the world and what each is bound to.
nlohmann::json CharactersReport(const World& world) {
    // Starting from an explicit array makes an empty world give [] where a default JSON value
    // would give null. The other list sections start the same way for the same reason.
    nlohmann::json characters = nlohmann::json::array();
    for (const auto& character : world.Characters())
        characters.push_back({{"type", character->Type ? character->Type->Name() : "None"},
                              {"job", character->Job ? nlohmann::json(character->Job->Type->Name()) : nlohmann::json()}});
    return characters;
}

// Each placed decoration, in placement order, with its pose.
nlohmann::json DecorationsReport(const World& world) {
    nlohmann::json decorations = nlohmann::json::array();
    for (const auto& decoration : world.Decorations) {
        // The rotation is written as the raw quaternion in the order x, y, z, w, so a reader must
        // not take it for angles.
        const engine::Vector3& at = decoration->WorldPosition;
        const engine::Quaternion& turn = decoration->Rotation;
        decorations.push_back({{"type", decoration->Type ? decoration->Type->Name() : "None"},
                               {"position", {at.x, at.y, at.z}},
                               {"rotation", {turn.x, turn.y, turn.z, turn.w}}});
    }
    return decorations;
}

// Counts trees over all areas by type and growth. Entities that are not trees fail the cast and
// are skipped. With a type named Oak, two grown trees and one growing give "Oak: grown" 2 and
// "Oak: growing" 1.
nlohmann::json TreesReport(const World& world) {
    std::map<std::string, int> byStage;
    for (const auto& forest : world.Forests())
        for (const auto& entity : forest->Entities())
            if (const auto* tree = dynamic_cast<const TreeEntity*>(entity.get()))
                ++byStage[TypeNameOf(*tree) + (tree->IsFullyGrown ? ": grown" : ": growing")];
    return byStage;
}

// Each tree on its own: what it holds and what it is doing, so a run can tell
// a watered or harvested tree from a fresh one.
nlohmann::json TreeListReport(const World& world) {
    // A tree without a job has an empty string under "job", whereas the character and raid
    // sections use null there. A tree without a type reports 0 for its maximum harvests.
    nlohmann::json trees = nlohmann::json::array();
    for (const auto& forest : world.Forests())
        for (const auto& entity : forest->Entities())
            if (const auto* tree = dynamic_cast<const TreeEntity*>(entity.get()))
                trees.push_back({{"type", TypeNameOf(*tree)},
                                 {"cell", {tree->CellPosition.x, tree->CellPosition.y}},
                                 {"grown", tree->IsFullyGrown},
                                 {"water", tree->Water},
                                 {"harvestsLeft", tree->HarvestsLeft},
                                 {"maxHarvests", tree->Type ? tree->Type->MaxHarvests : 0},
                                 {"job", tree->CurrentJob && tree->CurrentJob->Type ? tree->CurrentJob->Type->Name() : ""}});
    return trees;
}

// Lists amounts by item name together with the fill of the storage pools. Because the name is the
// key, two item types of the same name would share one entry, and the later one would win.
nlohmann::json InventoryReport(const Inventory& inventory) {
    nlohmann::json items = nlohmann::json::object();
    for (const ItemType* item : inventory.DistinctItems())
        if (item) items[item->Name()] = inventory.GetAmount(item);
    nlohmann::json pools = nlohmann::json::object();
    // The pools are named by hand here, so a further inventory type shows up in the report only
    // once it is added to this list.
    for (auto pool : {Inventory::InventoryType::Backpack, Inventory::InventoryType::Water})
        pools[std::string(Inventory::ToString(pool))] = {{"occupied", inventory.GetSpaceOccupied(pool)},
                                                         {"max", inventory.GetMaxSize(pool)}};
    return {{"items", items}, {"pools", pools}};
}

// Combines the play times with the number of destroyed obstacles per type.
nlohmann::json StatisticsReport(const Stats& stats) {
    nlohmann::json destroyed = nlohmann::json::object();
    // The count is both fetched and tested here: a type with zero destroyed is left out, so a
    // missing name means none.
    for (const auto* type : DestructableType::All())
        if (const int count = stats.GetDestroyedAmount(type)) destroyed[type->Name()] = count;
    return {{"secondsPlayedTotal", stats.SecondsPlayedTotal},
            {"secondsPlayedInGame", stats.SecondsPlayedInGame},
            {"obstaclesCleared", destroyed}};
}

// Gives lines, rewards and prices a printable name even when the item pointer is null.
std::string ItemName(const ItemType* item) { return item ? item->Name() : "None"; }

// Describes a single order; both the animal orders and the slots of the orderers use it, so a
// change of keys here changes both sections.
nlohmann::json OrderReport(const Order& order) {
    nlohmann::json lines = nlohmann::json::array();
    for (const auto& line : order.Items)
        if (line) lines.push_back({{"item", ItemName(line->ItemType)}, {"amount", line->Amount}, {"delivered", line->IsCompleted}});
    nlohmann::json report = {{"lines", lines},
                             {"value", order.Value()},
                             {"experience", order.ExperienceReward ? order.ExperienceReward->Amount() : 0},
                             {"speaker", order.Character ? order.Character->Name() : "None"}};
    // The cast gives null both when the order has no reward and when the reward is of another
    // kind. In either case the report says null, so the two cannot be told apart from it.
    const auto* items = dynamic_cast<const ItemReward*>(order.Reward.get());
    report["reward"] = items ? nlohmann::json{{"item", ItemName(items->itemType)}, {"amount", items->amount}} : nlohmann::json();
    // An order need not be tied to an entity, and the entity need not have a type; both cases read
    // "None".
    const Entity* entity = order.GetEntity();
    report["entity"] = entity && entity->EntityType ? entity->EntityType->Name() : "None";
    return report;
}

// Null entries are skipped, so the list can be shorter than ActiveOrders and its positions need
// not match the manager's.
nlohmann::json AnimalOrdersReport(const OrderManager& manager) {
    nlohmann::json orders = nlohmann::json::array();
    for (const auto& order : manager.ActiveOrders)
        if (order) orders.push_back(OrderReport(*order));
    return {{"orders", orders},
            {"cap", manager.currentMaxOrderAmount()},
            {"secondsTillNextOrder", manager.timeTillNextOrder},
            {"ordersMade", manager.totalOrdersCreated}};
}

// Picks the orderers out of the static entities by their class and reports the slots and refill
// progress of each.
nlohmann::json OrderersReport(const World& world) {
    nlohmann::json orderers = nlohmann::json::array();
    for (const auto& entity : world.StaticEntities()) {
        const auto* orderer = dynamic_cast<const OrdererEntity*>(entity.get());
        if (!orderer) continue;
        nlohmann::json slots = nlohmann::json::array();
        // An empty slot is kept as null, so the position in the list equals the slot index. Three
        // slots with only the middle one filled give null, order, null.
        for (const auto& slot : orderer->orderSlots) slots.push_back(slot ? OrderReport(*slot) : nlohmann::json());
        // The type may be null, in which case the slot total and the refill time both read 0.
        const auto* type = orderer->OrdererEntityType();
        orderers.push_back({{"type", TypeNameOf(*orderer)},
                            {"viewGuid", orderer->ViewGuid},
                            {"totalSlots", type ? type->TotalSlots() : 0},
                            {"secondsGathered", orderer->refillTime},
                            {"refillSeconds", type ? type->RefillTime : 0},
                            {"slots", slots}});
    }
    return orderers;
}

// Reports the production queue of each static entity that is a converter.
nlohmann::json ConvertersReport(const World& world) {
    nlohmann::json converters = nlohmann::json::array();
    for (const auto& entity : world.StaticEntities()) {
        const auto* converter = dynamic_cast<const ResourceConverterEntity*>(entity.get());
        if (!converter) continue;
        nlohmann::json slots = nlohmann::json::array();
        // Empty slots stay in the list as null, which keeps queue positions readable, as with the
        // orderers' slots.
        for (const auto& slot : converter->Queue())
            slots.push_back(slot.IsEmpty() ? nlohmann::json()
                                           : nlohmann::json{{"item", ItemName(slot.ItemType)},
                                                            {"secondsLeft", slot.TimeLeft},
                                                            {"complete", slot.IsComplete()}});
        converters.push_back({{"type", TypeNameOf(*converter)},
                              {"slots", slots},
                              {"extraSlotsAvailable", converter->AvailableExtraSlots()}});
    }
    return converters;
}

// Reports each store's offers and the time until it restocks.
nlohmann::json StoresReport(const World& world) {
    nlohmann::json stores = nlohmann::json::array();
    for (const auto& entity : world.StaticEntities()) {
        const auto* store = dynamic_cast<const StoreEntity*>(entity.get());
        if (!store) continue;
        nlohmann::json offers = nlohmann::json::array();
        for (const auto& offer : store->Slots) {
            // Null offers are dropped rather than written as null, so an offer's position here is
            // not necessarily its slot index.
            if (!offer) continue;
            offers.push_back({{"item", ItemName(offer->Reward.itemType)},
                              {"amount", offer->Reward.amount},
                              {"price", offer->Price.amount},
                              {"currency", ItemName(offer->Price.itemType)},
                              {"bought", offer->IsBought}});
        }
        stores.push_back({{"type", TypeNameOf(*store)}, {"offers", offers}, {"secondsToRestock", store->TimeToRefresh}});
    }
    return stores;
}

// Records that are null or have no type are skipped, because the name comes from the type.
nlohmann::json AchievementsReport(const World& world) {
    nlohmann::json achievements = nlohmann::json::array();
    for (const auto& achievement : world.Achievements) {
        if (!achievement || !achievement->Type) continue;
        // A null reward is written as null, so the entry still shows progression and goal.
        const ItemReward* reward = achievement->Reward();
        achievements.push_back(
            {{"type", achievement->Type->Name()},
             {"progression", achievement->Progression},
             {"tiersCollected", achievement->TimesCompleted},
             {"goal", achievement->GetProgressionGoal()},
             {"reward", reward ? nlohmann::json{{"item", ItemName(reward->itemType)}, {"amount", reward->amount}}
                               : nlohmann::json()},
             {"readyForCollection", achievement->IsReadyForCollection()},
             {"completed", achievement->IsCompleted()}});
    }
    return achievements;
}

// Takes no world: the animals and the collections are read from their static lists, and each
// collection leads to its own saved record.
nlohmann::json FactsReport() {
    int found = 0;
    int total = 0;
    nlohmann::json animals = nlohmann::json::object();
    for (const AnimalType* animal : AnimalType::All()) {
        // Written as text per animal, while the sums stay numbers. Two animals at "3/5" and "1/4"
        // give found 4 and total 9.
        animals[animal->Name()] = std::to_string(animal->UnlockedFacts()) + "/" + std::to_string(animal->TotalFacts());
        found += animal->UnlockedFacts();
        total += animal->TotalFacts();
    }
    nlohmann::json collections = nlohmann::json::array();
    for (const FactablesCollection* collection : FactablesLibrary::All()) {
        int current = 0;
        int facts = 0;
        // Both counters are filled through reference parameters, the found facts first and then
        // the total.
        collection->GetFactStats(current, facts);
        // A collection may have no record; its reward then counts as not collected.
        const auto record = collection->Model();
        collections.push_back({{"name", collection->Name()},
                               {"found", current},
                               {"total", facts},
                               {"rewardPending", collection->IsRewardPending()},
                               {"rewardCollected", record && record->IsRewardCollected}});
    }
    return {{"found", found}, {"total", total}, {"animals", animals}, {"collections", collections}};
}

// The dialogs a save made now would queue (the running one first, since it
// plays again after a restart) and those whose completion is recorded.
nlohmann::json DialogsReport() {
    nlohmann::json queue = nlohmann::json::array();
    // This is a copy, so putting the running dialog in front changes only the report and leaves
    // the game's queue as it was.
    std::vector<DialogComponent*> slots = DialogState::Queue();
    if (DialogComponent* running = DialogState::RunningDialog()) slots.insert(slots.begin(), running);
    // A null slot is written as null instead of being skipped, so the order and the length of the
    // queue stay visible.
    for (const DialogComponent* dialog : slots) queue.push_back(dialog ? nlohmann::json(dialog->dialogKey) : nlohmann::json());
    nlohmann::json seen = nlohmann::json::array();
    // Only dialogs registered in Instances are looked at, so a completed one that is not
    // registered there is not listed.
    for (const TriggerDialogComponent* dialog : TriggerDialogComponent::Instances)
        if (dialog->IsCompleted()) seen.push_back(dialog->dialogKey);
    return {{"queue", queue}, {"seen", seen}};
}

// Reduces a raid to one word of state. The order of the checks matters: the first match wins, so a
// completed raid is never reported as failed, and the nodes are looked at only when the raid is
// started and neither completed nor failed.
std::string RaidState(const Raid& raid) {
    if (!raid.IsStarted()) return "not started";
    if (raid.IsCompleted()) return raid.HasPendingReward ? "completed, reward due" : "completed";
    if (raid.HasFailed()) return "failed";
    const RaidNode* active = raid.ActiveNode();
    // Without an active node the answer is "node running", because only a present node with all
    // units beaten counts as complete.
    return active && active->AreAllUnitsBeaten() ? "node complete" : "node running";
}

// Nests three levels: raids, the nodes of each raid, and the opponents of each node with their
// current job, or null when they have none.
nlohmann::json RaidsReport(const World& world) {
    nlohmann::json raids = nlohmann::json::array();
    for (const auto& raid : world.Raids) {
        if (!raid) continue;
        nlohmann::json nodes = nlohmann::json::array();
        for (const auto& node : raid->Nodes()) {
            nlohmann::json opponents = nlohmann::json::array();
            for (const auto& unit : node->UnitEntities)
                opponents.push_back({{"type", TypeNameOf(*unit)},
                                     {"beaten", unit->IsBeaten},
                                     {"job", unit->CurrentJob ? nlohmann::json(unit->CurrentJob->Type->Name()) : nlohmann::json()}});
            nodes.push_back({{"scenario", node->Scenario ? node->Scenario->Name() : "None"},
                             {"secondsLeft", node->TimeLeft},
                             {"opponents", opponents}});
        }
        raids.push_back({{"type", raid->Type ? raid->Type->Name() : "None"},
                         {"viewGuid", raid->ViewGuid},
                         {"state", RaidState(*raid)},
                         {"activeNode", raid->ActiveIndex},
                         {"nodes", nodes}});
    }
    return raids;
}

// Works on the base class, so ordinary quests and the daily quest share one format. Null
// requirements are skipped.
nlohmann::json RequirementsReport(const AbstractQuest& quest) {
    nlohmann::json requirements = nlohmann::json::array();
    for (const auto& requirement : quest.Requirements)
        if (requirement) requirements.push_back({{"requirement", requirement->ToString()}, {"met", requirement->IsCompleted()}});
    return requirements;
}

// Running quests with their requirements, and every quest type whose
// completion is recorded (collected or skipped).
nlohmann::json QuestsReport(const World& world) {
    nlohmann::json running = nlohmann::json::array();
    for (const auto& quest : world.Quests) {
        if (!quest) continue;
        running.push_back({{"quest", quest->QuestType ? quest->QuestType->Name() : "None"},
                           {"completable", quest->CanBeCompleted()},
                           {"rewardCollected", quest->IsRewardCollected},
                           {"requirements", RequirementsReport(*quest)}});
    }
    // This list comes from the progression keys and not from the world's quests, so it includes
    // types whose quest is no longer in that list.
    nlohmann::json completed = nlohmann::json::array();
    for (const QuestType* type : QuestType::All())
        if (world.Progression.HasKey(type->CompletedProgressionKey())) completed.push_back(type->Name());
    return {{"running", running}, {"completed", completed}};
}

// Without a daily quest the section is null; the key itself is still present in the full report.
nlohmann::json DailyQuestReport(const World& world) {
    if (!world.DailyQuest) return nullptr;
    const DailyQuest& quest = *world.DailyQuest;
    return {{"completable", quest.CanBeCompleted()},
            {"collected", quest.IsCompleted},
            {"timeLimit", quest.TimeLimitDate.ToIso8601()},
            {"requirements", RequirementsReport(quest)}};
}

}  // namespace

// Builds the complete report. The caller passes gameLoaded and the clock in, so both can be
// reported even when the world pointer is null.
nlohmann::json BuildWorldReport(const World* world, bool gameLoaded, const engine::FrameTime& time) {
    nlohmann::json report;
    report["gameLoaded"] = gameLoaded;
    report["language"] = Localization::CurrentLanguage();
    report["frames"] = time.FrameCount();
    report["gameSeconds"] = time.Time();
    if (!world) {
        // The "world" key is written only in this case, and no section follows, not even facts and
        // dialogs, which would not need a world. A reader can test for this key before expecting
        // the others.
        report["world"] = nullptr;
        return report;
    }
    nlohmann::json areas = nlohmann::json::array();
    for (const auto& forest : world->Forests()) areas.push_back(AreaReport(*forest));
    // These counts cover the entities of the world as a whole, whereas the "entities" inside each
    // area cover that area's own.
    std::map<std::string, int> entitiesByKind;
    for (JobEntity* entity : world->Entities()) ++entitiesByKind[KindOf(*entity)];
    nlohmann::json statics = nlohmann::json::array();
    for (const auto& entity : world->StaticEntities())
        statics.push_back({{"type", TypeNameOf(*entity)}, {"stage", entity->StageIndex},
                           {"exhaustedSeconds", entity->ExhaustedTimer}, {"used", entity->IsUsed}});
    // Keys are written by label rather than by their guid.
    nlohmann::json keys = nlohmann::json::array();
    for (const ProgressionKey& key : world->Progression.Keys()) keys.push_back(ProgressionKeys::LabelOf(key.Guid()));

    // nlohmann::json keeps object keys sorted by default, so the order of these assignments does
    // not affect the output. The area count matches the length of the list, as each forest adds
    // exactly one entry.
    report["areaCount"] = world->Forests().size();
    report["areas"] = areas;
    report["entities"] = entitiesByKind;
    report["staticEntities"] = statics;
    report["jobs"] = JobsReport(*world);
    report["trees"] = TreesReport(*world);
    report["treeList"] = TreeListReport(*world);
    report["characters"] = CharactersReport(*world);
    report["level"] = world->ExperienceLevel;
    report["experience"] = world->Experience;
    report["pendingLevelUps"] = world->PendingExperienceLevelIncrease;
    report["inventory"] = InventoryReport(world->Inventory);
    report["statistics"] = StatisticsReport(world->Stats);
    report["orderers"] = OrderersReport(*world);
    report["animalOrders"] = AnimalOrdersReport(world->OrderManager);
    report["converters"] = ConvertersReport(*world);
    report["stores"] = StoresReport(*world);
    report["achievements"] = AchievementsReport(*world);
    report["facts"] = FactsReport();
    report["raids"] = RaidsReport(*world);
    report["progressionKeys"] = keys;
    report["quests"] = QuestsReport(*world);
    report["dailyQuest"] = DailyQuestReport(*world);
    report["dialogs"] = DialogsReport();
    report["decorations"] = DecorationsReport(*world);
    report["raining"] = world->IsRaining();
    report["secondsTillRain"] = world->GetSecondsTillRain();
    return report;
}

}  // namespace canopy
