/*
 * Maps the game's runtime classes to the type and member names under which a save stores them. The
 * registry is filled once, on first use, by a fixed run of group functions. Each class is
 * described there through SaveClassBuilder: a type name, a base where there is one, a way to
 * construct the object where the default will not do, and members bound to fields or to getter and
 * setter pairs. Hooks on some classes prepare state before writing or repair it after reading. The
 * quoted names are the stored format, so a C++ member can be renamed freely while its string has
 * to stay.
 */
#include "game/save/SaveContracts.h"

#include "engine/core/Log.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/AnimalHintReward.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/economy/ExperienceReward.h"
#include "game/economy/Inventory.h"
#include "game/economy/ItemReward.h"
#include "game/economy/Order.h"
#include "game/economy/OrderItem.h"
#include "game/economy/OrderManager.h"
#include "game/economy/OrdererEntity.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/ResourceConverterEntity.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntity.h"
#include "game/economy/StoreEntityType.h"
#include "game/economy/RewardCollection.h"
#include "game/economy/Stats.h"
#include "game/economy/StatsTracker.h"
#include "game/goals/Achievement.h"
#include "game/goals/BuyFromStoreQuestRequirement.h"
#include "game/goals/CompleteJobListQuestRequirement.h"
#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/DailyQuest.h"
#include "game/goals/FactablesCollectionData.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/OrderFromOrdererQuestRequirement.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestType.h"
#include "game/goals/RaidNodeQuestRequirement.h"
#include "game/goals/RaidQuestRequirement.h"
#include "game/goals/RemoveDestructableEntityQuestRequirement.h"
#include "game/goals/StaticEntityIsHiddenQuestRequirement.h"
#include "game/goals/StaticEntityStageQuestRequirement.h"
#include "game/goals/WorldOrderQuestRequirement.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/raids/RaidUnitEntity.h"
#include "game/raids/RaidUnitEntityType.h"
#include "game/save/SaveClassBuilder.h"
#include "game/save/SaveEnumNames.h"
#include "game/save/Snapshot.h"
#include "game/save/DecorationTypeConverter.h"
#include "game/world/Character.h"
#include "game/world/Decoration.h"
#include "game/world/DestructableEntity.h"
#include "game/world/DestructableType.h"
#include "game/world/Forest.h"
#include "game/world/GridEntity.h"
#include "game/world/HoleEntity.h"
#include "game/world/HoleEntityType.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/Progression.h"
#include "game/core/ProgressionKey.h"
#include "game/world/StaticEntity.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {
namespace {

// The progression keys are saved as a set, not as a list.
struct ProgressionKeySet {
    // Kept as a vector so that the keys are written in the order Progression holds them. Nothing
    // here enforces uniqueness; the setter registered for Progression drops duplicates and empty
    // keys.
    std::vector<ProgressionKey> keys;
};

}  // namespace

// Codecs are chosen by C++ type, so the wrapper struct is what gives this one list a set's type
// name while other vectors keep their own.
template <> struct SaveCodec<ProgressionKeySet> {
    static const std::string& TypeName(const SaveTypeRegistry& registry) {
        // The function returns a reference, so the composed text cannot be a local of this call.
        // GenericName gets the C++ type to file the name under and a lambda that composes the
        // text.
        return registry.GenericName(typeid(ProgressionKeySet), [&registry] {
            // The `1 is .NET notation for one type parameter, so the list holds exactly one
            // argument name. That name is taken from the key's own codec, which keeps the two in
            // step.
            return SaveTypeRegistry::FullName(
                SaveTypeRegistry::GenericArguments("System.Collections.Generic.HashSet`1",
                                                   {SaveCodec<ProgressionKey>::TypeName(registry)}),
                SaveTypeRegistry::SYSTEM_MODULE);
        });
    }
    // The name passed to BeginCollection here has to be the one Read passes, so both get it from
    // TypeName. The elements follow in vector order, closed by EndCollection.
    static void Write(SaveWriter& writer, const ProgressionKeySet& set) {
        writer.BeginCollection(TypeName(writer.Registry()));
        for (const ProgressionKey& key : set.keys) SaveCodec<ProgressionKey>::Write(writer, key);
        writer.EndCollection();
    }
    // Each element is appended as a default key first and then read in place. A key without a guid
    // therefore still occupies a slot in the list until Progression's setter filters it out.
    static void Read(SaveReader& reader, ProgressionKeySet& set) {
        // Cleared before the collection is opened, so that the early return below leaves an empty
        // set and not the keys from before the read.
        set.keys.clear();
        if (!reader.BeginCollection(TypeName(reader.Registry()))) return;
        while (reader.NextElement()) SaveCodec<ProgressionKey>::Read(reader, set.keys.emplace_back());
    }
};

namespace {

// Registers one instantiation of the tracker. Key picks the C++ class and keyName the stored name;
// the compiler cannot check that they belong together, so a caller has to pass a matching pair.
template <class Key> void RegisterStatsTracker(SaveTypeRegistry& registry, const std::string& keyName) {
    using Tracker = typename StatsTracker<Key>::Tracker;
    const std::vector<std::string> arguments{keyName};
    // In .NET notation a + marks a nested type, and the outer type's arguments come after the
    // whole nested name. Tracker therefore takes the same argument list as StatsTracker, although
    // the `1 stands before the +.
    SaveClassBuilder<Tracker>(registry, SaveTypeRegistry::GenericArguments("Canopy.StatsTracker`1+Tracker", arguments))
        .Field("Type", &Tracker::Type)
        .Field("Count", &Tracker::Count)
        .Field("IsChangedSinceLastCheck", &Tracker::IsChangedSinceLastCheck);
    SaveClassBuilder<StatsTracker<Key>>(registry, SaveTypeRegistry::GenericArguments("Canopy.StatsTracker`1", arguments))
        .Field("trackers", &StatsTracker<Key>::trackers);
}

}  // namespace

// Gives callers the one shared registry, as const, so that descriptions are added through Register
// and not by users of the finished table.
const SaveTypeRegistry& SaveContracts::Registry() {
    // A function-local static is initialised once, even when several threads make the first call
    // together; the others wait until the lambda has returned. Later calls skip the lambda.
    static const SaveTypeRegistry& registry = [] () -> const SaveTypeRegistry& {
        // Static as well, because the lambda returns a reference to it. A plain local would be
        // destroyed on return and leave the outer reference dangling.
        static SaveTypeRegistry built;
        // Filled before the reference is handed out, so no caller sees a half-built table. The
        // Register functions work on the registry they are given and must not call Registry()
        // themselves: entering the initialisation of the same static again is undefined behaviour.
        Register(built);
        return built;
    }();
    return registry;
}

// The order puts each base class ahead of the classes that name it. RegisterEntities, for example,
// describes JobEntity and StaticEntity before RegisterRaids and RegisterOrders build on them. A
// new group belongs after the groups that hold its bases.
void SaveContracts::Register(SaveTypeRegistry& registry) {
    RegisterRewards(registry);
    RegisterEconomy(registry);
    RegisterEntities(registry);
    RegisterOrders(registry);
    RegisterGoals(registry);
    RegisterRaids(registry);
    RegisterWorld(registry);
}

void SaveContracts::RegisterRewards(SaveTypeRegistry& registry) {
    // Has no members of its own. It exists so that the concrete rewards can name it as their base
    // and a pointer to IReward, such as a Collectable's reward, can be saved as whichever kind it
    // points to.
    SaveClassBuilder<IReward>(registry, "Canopy.IReward").Abstract();
    // Field binds straight to a data member and bypasses setters. forceGroup is reached through a
    // getter and a setter instead, so Property is needed, with the saved type given as its
    // template argument.
    SaveClassBuilder<ItemReward>(registry, "Canopy.ItemReward")
        .Base<IReward>()
        .Field("Source", &ItemReward::Source)
        .Field("itemType", &ItemReward::itemType)
        .Field("amount", &ItemReward::amount)
        .Property<bool>(
            "forceGroup", [](const ItemReward& reward) { return reward.ForceGroup(); },
            [](ItemReward& reward, bool value) { reward.SetForceGroup(value); });
    SaveClassBuilder<ExperienceReward>(registry, "Canopy.ExperienceReward")
        .Base<IReward>()
        .Property<int>(
            "amount", [](const ExperienceReward& reward) { return reward.Amount(); },
            [](ExperienceReward& reward, int value) { reward.SetAmount(value); });
    // Only old saves hold it; an order read with one drops it.
    SaveClassBuilder<AnimalHintReward>(registry, "Canopy.AnimalHintReward")
        .Base<IReward>()
        .Field("animalType", &AnimalHintReward::animalType)
        .Field("amount", &AnimalHintReward::amount);
    // The getters state const auto& as their return type because a lambda would otherwise return
    // by value and copy the whole item list on a save. The setters take their value by copy so
    // that the freshly read list can be moved in.
    SaveClassBuilder<RewardCollection>(registry, "Canopy.RewardCollection")
        .Property<std::vector<ItemReward>>(
            "itemRewards", [](const RewardCollection& rewards) -> const auto& { return rewards.ItemRewards(); },
            [](RewardCollection& rewards, std::vector<ItemReward> value) { rewards.SetItemReward(std::move(value)); })
        .Property<ExperienceReward>(
            "experienceReward", [](const RewardCollection& rewards) -> const auto& { return rewards.ExperienceReward(); },
            [](RewardCollection& rewards, ExperienceReward value) { rewards.SetExperienceReward(value); });

    // A saved group keeps no members: after a load each pickup collects
    // only itself.
    SaveClassBuilder<CollectableGroup>(registry, "Canopy.CollectableGroup");
    // The three members appear twice on purpose. Construct takes them to make the object, since a
    // pickup is built from its reward and position, and the properties below supply the getters
    // that writing needs.
    SaveClassBuilder<Collectable>(registry, "Canopy.Collectable")
        .Construct({"Reward", "WorldPosition", "Group"},
                   [](ConstructorArguments& arguments) {
                       // Taken into locals one statement at a time, in the order the properties
                       // are registered. Writing the Get calls inside make_shared would leave
                       // their order to the compiler.
                       std::shared_ptr<IReward> reward = arguments.Get<std::shared_ptr<IReward>>("Reward");
                       // The second argument is the fallback: a record without a position puts the
                       // pickup at the origin.
                       const engine::Vector3 position = arguments.Get<engine::Vector3>("WorldPosition", engine::Vector3(0.0f));
                       auto collectable = std::make_shared<Collectable>(std::move(reward), position);
                       // Set, not joined: the group's members are not saved.
                       collectable->group = arguments.Get<std::shared_ptr<CollectableGroup>>("Group");
                       return collectable;
                   })
        .Property<std::shared_ptr<IReward>>(
            "Reward", [](const Collectable& pickup) -> const auto& { return pickup.reward; },
            [](Collectable& pickup, std::shared_ptr<IReward> value) { pickup.reward = std::move(value); })
        .Property<engine::Vector3>(
            "WorldPosition", [](const Collectable& pickup) { return pickup.worldPosition; },
            [](Collectable& pickup, engine::Vector3 value) { pickup.worldPosition = value; })
        .Property<std::shared_ptr<CollectableGroup>>(
            "Group", [](const Collectable& pickup) -> const auto& { return pickup.group; },
            [](Collectable& pickup, std::shared_ptr<CollectableGroup> value) { pickup.group = std::move(value); });
}

void SaveContracts::RegisterEconomy(SaveTypeRegistry& registry) {
    // The setter builds a new key from the guid and replaces the old one whole, so a loaded key
    // passes through the same constructor as a key made from a guid elsewhere.
    SaveClassBuilder<ProgressionKey>(registry, "Canopy.ProgressionKey")
        .Property<std::string>(
            "guid", [](const ProgressionKey& key) -> const auto& { return key.Guid(); },
            [](ProgressionKey& key, std::string value) { key = ProgressionKey(std::move(value)); });
    // The getter returns a temporary set holding a copy of the keys, so it has to return by value.
    // The const auto& form used for stored members would refer to an object that is already gone.
    SaveClassBuilder<Progression>(registry, "Canopy.Progression")
        .Property<ProgressionKeySet>(
            "keys", [](const Progression& progression) { return ProgressionKeySet{progression.keys}; },
            [](Progression& progression, ProgressionKeySet set) {
                // Restored as saved: no key is announced as newly set.
                progression.keys.clear();
                // keys holds the order and lookup answers whether a key is present, so the two
                // must describe the same set. A leftover entry in lookup would make a saved key
                // look like a duplicate and keep it out of keys.
                progression.lookup.clear();
                // Saved keys A, empty, B, A give keys A, B and a lookup of the same two. The
                // emptiness test comes first so that an empty key does not enter lookup, and
                // insert copies the key before it is moved into the list. The first occurrence
                // decides the position.
                for (ProgressionKey& key : set.keys)
                    if (!key.IsEmpty() && progression.lookup.insert(key).second) progression.keys.push_back(std::move(key));
            });

    using SavedCount = Inventory::SerializableItemInInventory;
    SaveClassBuilder<SavedCount>(registry, "Canopy.Inventory+SerializableItemInInventory")
        .Field("ItemType", &SavedCount::ItemType)
        .Field("Amount", &SavedCount::Amount);
    // OnSerializing runs before the fields are written and can bring them up to date.
    // OnDeserialized runs once they have been read, so it can use them together without regard to
    // their order in the save.
    SaveClassBuilder<Inventory>(registry, "Canopy.Inventory")
        .Field("slotUpgradeIndices", &Inventory::slotUpgradeIndices)
        .Field("serializedItems", &Inventory::serializedItems)
        .Field("items", &Inventory::items)
        .Field("currentIndex", &Inventory::currentIndex)
        .Field("amountOfItems", &Inventory::amountOfItems)
        .OnSerializing(&Inventory::OnSerializing)
        .OnDeserialized(&Inventory::OnDeserialized);

    // The key names carry the assembly after the comma because they are used as generic arguments.
    // The plain registrations pass the class name alone.
    RegisterStatsTracker<DestructableType>(registry, "Canopy.DestructableType, Canopy");
    RegisterStatsTracker<AnimalType>(registry, "Canopy.AnimalType, Canopy");
    SaveClassBuilder<Stats>(registry, "Canopy.Stats")
        .Field("destructableStatTrackers", &Stats::destructableStatTrackers)
        .Field("SecondsPlayedTotal", &Stats::SecondsPlayedTotal)
        .Field("SecondsPlayedInGame", &Stats::SecondsPlayedInGame)
        .Field("SimulatedSessionsPlayed", &Stats::SimulatedSessionsPlayed);
}

// Members add up along the base chain. A tree is stored with EntityType from Entity, CurrentJob
// and currentNotificationID from JobEntity, CellPosition from GridEntity, and then its own fields.
// Adding a member to a base therefore changes the record of every class below it.
void SaveContracts::RegisterEntities(SaveTypeRegistry& registry) {
    // Type is a constructor argument so that a job is not made without one, and a field as well so
    // that it gets written.
    SaveClassBuilder<Job>(registry, "Canopy.Job")
        .Construct({"Type"},
                   [](ConstructorArguments& arguments) -> std::shared_ptr<Job> {
                       // A null here means that the saved reference no longer leads to a job type.
                       // It is tested before make_shared, so the Job constructor does not receive
                       // it. The factory may thus yield no object, and whatever holds a saved job
                       // has to accept a null pointer.
                       const JobType* type = arguments.Get<const JobType*>("Type");
                       // A job cannot run without its type; the entity goes on idle.
                       if (!type) {
                           engine::Log::Warning("Save: dropped a saved job whose job type no longer exists");
                           return nullptr;
                       }
                       return std::make_shared<Job>(type);
                   })
        .Field("Type", &Job::Type)
        .Field("DurationLeft", &Job::DurationLeft)
        .Field("IsDone", &Job::IsDone)
        // Kept so that a job finished early for its character's next job
        // does not run its completion a second time after a load.
        .Field("IsCompletedAtJobLevel", &Job::IsCompletedAtJobLevel);

    SaveClassBuilder<Entity>(registry, "Canopy.Entity").Abstract().Field("EntityType", &Entity::EntityType);
    SaveClassBuilder<JobEntity>(registry, "Canopy.JobEntity")
        .Base<Entity>()
        .Abstract()
        .Field("CurrentJob", &JobEntity::CurrentJob)
        .Field("currentNotificationID", &JobEntity::currentNotificationID);
    SaveClassBuilder<GridEntity>(registry, "Canopy.GridEntity")
        .Base<JobEntity>()
        .Abstract()
        .Field("CellPosition", &GridEntity::CellPosition);
    // CellPosition belongs to the base and is stored ahead of the tree's own Type, while the
    // constructor wants the type first. That is why the cell goes into a local before the type is
    // fetched.
    SaveClassBuilder<TreeEntity>(registry, "Canopy.TreeEntity")
        .Base<GridEntity>()
        .Construct({"Type", "CellPosition"},
                   [](ConstructorArguments& arguments) {
                       // In the order they are written: the look-ahead passes each member once.
                       const engine::Vector2Int cell = arguments.Get<engine::Vector2Int>("CellPosition");
                       return std::make_shared<TreeEntity>(arguments.Get<const TreeType*>("Type"), cell);
                   })
        .Field("Type", &TreeEntity::Type)
        .Field("IsFullyGrown", &TreeEntity::IsFullyGrown)
        .Field("Water", &TreeEntity::Water)
        .Field("HarvestsLeft", &TreeEntity::HarvestsLeft);
    // Without a Construct call the object is made by its constructor without arguments, and its
    // state, the cell position from the base included, comes from the members.
    SaveClassBuilder<DestructableEntity>(registry, "Canopy.DestructableEntity")
        .Base<GridEntity>()
        .Field("Type", &DestructableEntity::Type);
    // Its constructor only stores its arguments, and its type argument
    // matches no saved member: made empty, the saved EntityType and
    // CellPosition then give what the constructor would.
    SaveClassBuilder<HoleEntity>(registry, "Canopy.HoleEntity")
        .Base<GridEntity>()
        .Construct({}, [](ConstructorArguments&) { return std::make_shared<HoleEntity>(nullptr, engine::Vector2Int{0, 0}); });
    // Derives from JobEntity and not from GridEntity, so no cell position is stored. The trading
    // buildings in RegisterOrders use it as their base, which means a field added here also enters
    // their records.
    SaveClassBuilder<StaticEntity>(registry, "Canopy.StaticEntity")
        .Base<JobEntity>()
        .Field("IsUsed", &StaticEntity::IsUsed)
        .Field("ExhaustedTimer", &StaticEntity::ExhaustedTimer)
        .Field("ExhaustedTotalTime", &StaticEntity::ExhaustedTotalTime)
        .Field("ViewGuid", &StaticEntity::ViewGuid)
        .Field("StageIndex", &StaticEntity::StageIndex);

    // The getter exposes the list as it stands, but loading does not assign it back: the entities
    // go in one by one through the forest's own method.
    SaveClassBuilder<Forest>(registry, "Canopy.Forest")
        .Field("Guid", &Forest::Guid)
        .Property<std::vector<std::shared_ptr<GridEntity>>>(
            "entities", [](const Forest& forest) -> const auto& { return forest.Entities(); },
            [](Forest& forest, std::vector<std::shared_ptr<GridEntity>> entities) {
                // AddEntity does for a loaded entity whatever it does for a newly placed one.
                // Nothing is cleared first, so this setter counts on a newly made forest; running
                // it twice would add the entities twice.
                for (auto& entity : entities) forest.AddEntity(std::move(entity));
            });

    SaveClassBuilder<Character>(registry, "Canopy.Character")
        .Field("Type", &Character::Type)
        .Field("Level", &Character::Level)
        .Field("WorldPosition", &Character::WorldPosition)
        .Field("Rotation", &Character::Rotation);

    SaveClassBuilder<Decoration>(registry, "Canopy.Decoration")
        .Field("Type", &Decoration::Type)
        .Field("WorldPosition", &Decoration::WorldPosition)
        .Field("Rotation", &Decoration::Rotation);
}

// Plain records come first, then the buildings that keep them. The buildings rest on StaticEntity,
// so RegisterEntities has to run before this function.
void SaveContracts::RegisterOrders(SaveTypeRegistry& registry) {
    SaveClassBuilder<OrderItem>(registry, "Canopy.OrderItem")
        .Field("ItemType", &OrderItem::ItemType)
        .Field("Amount", &OrderItem::Amount)
        .Field("Source", &OrderItem::Source)
        .Field("IsCompleted", &OrderItem::IsCompleted);
    // The hook runs after the six members are in place, so it can judge the order as a whole and
    // not member by member.
    SaveClassBuilder<Order>(registry, "Canopy.Order")
        .Field("Items", &Order::Items)
        .Field("Reward", &Order::Reward)
        .Field("ExperienceReward", &Order::ExperienceReward)
        .Field("Entity", &Order::Entity)
        .Field("Character", &Order::Character)
        .Field("Text", &Order::Text)
        .OnDeserialized(&Order::OnDeserialized);
    // The running total is stored next to the list because it cannot be worked out again from
    // ActiveOrders, which holds just the orders still open.
    SaveClassBuilder<OrderManager>(registry, "Canopy.OrderManager")
        .Field("ActiveOrders", &OrderManager::ActiveOrders)
        .Field("timeTillNextOrder", &OrderManager::timeTillNextOrder)
        .Field("totalOrdersCreated", &OrderManager::totalOrdersCreated)
        .OnDeserialized(&OrderManager::OnDeserialized);

    // The trading buildings: static entities with state of their own. Each
    // also saves its type under its own name (the same asset as its
    // EntityType), after its fields.
    SaveClassBuilder<OrdererEntity>(registry, "Canopy.OrdererEntity")
        .Base<StaticEntity>()
        .Property<SavedSlots<Order>>(
            "orderSlots", [](const OrdererEntity& orderer) { return SavedSlots<Order>{orderer.orderSlots}; },
            [](OrdererEntity& orderer, SavedSlots<Order> slots) { orderer.orderSlots = std::move(slots.slots); })
        .Field("refillTime", &OrdererEntity::refillTime)
        .Field("onboardingOrderIndex", &OrdererEntity::onboardingOrderIndex)
        .Property<const OrdererEntityType*>(
            "OrdererEntityType", [](const OrdererEntity& orderer) { return orderer.OrdererEntityType(); },
            [](OrdererEntity& orderer, const OrdererEntityType* type) { orderer.SetOrdererEntityType(type); });

    // Converters and stores read their records member by member: a member
    // that cannot be read is reported by the entity and skipped.
    using QueueItem = ResourceConverterEntity::QueueItem;
    // The remaining time is stored with the item it belongs to, so an item keeps its own progress
    // across a save.
    SaveClassBuilder<QueueItem>(registry, "Canopy.ResourceConverterEntity+QueueItem")
        .Field("ItemType", &QueueItem::ItemType)
        .Field("TimeLeft", &QueueItem::TimeLeft);
    // A member skipped through OnError keeps the value it had when the converter was constructed.
    // OnDeserialized therefore cannot assume that the queue, the active item and the type were all
    // read.
    SaveClassBuilder<ResourceConverterEntity>(registry, "Canopy.ResourceConverterEntity")
        .Base<StaticEntity>()
        .RecoverMemberErrors(&ResourceConverterEntity::OnError)
        .Field("converterQueue", &ResourceConverterEntity::converterQueue)
        .Field("activeItem", &ResourceConverterEntity::activeItem)
        .Property<const ResourceConverterEntityType*>(
            "ResourceConverterEntityType",
            [](const ResourceConverterEntity& converter) { return converter.ResourceConverterEntityType(); },
            [](ResourceConverterEntity& converter, const ResourceConverterEntityType* type) {
                // The same asset has already arrived as EntityType through the Entity base, since
                // base members are stored first. In a record written by this table the two agree,
                // and this call confirms the type.
                converter.SetResourceConverterEntityType(type);
            })
        .OnDeserialized(&ResourceConverterEntity::OnDeserialized);
    // IsBought is stored with the offer, so a load does not put an item already bought back on
    // sale.
    SaveClassBuilder<StoreItem>(registry, "Canopy.StoreItem")
        .Field("Reward", &StoreItem::Reward)
        .Field("Price", &StoreItem::Price)
        .Field("IsBought", &StoreItem::IsBought);
    // Follows the converter's pattern: one unreadable member costs that member and not the store,
    // and OnDeserialized has to cope with what was left at its constructed value.
    SaveClassBuilder<StoreEntity>(registry, "Canopy.StoreEntity")
        .Base<StaticEntity>()
        .RecoverMemberErrors(&StoreEntity::OnError)
        .Field("Slots", &StoreEntity::Slots)
        .Field("TimeToRefresh", &StoreEntity::TimeToRefresh)
        .Property<const StoreEntityType*>(
            "StoreEntityType", [](const StoreEntity& store) { return store.StoreEntityType(); },
            [](StoreEntity& store, const StoreEntityType* type) { store.SetStoreEntityType(type); })
        .OnDeserialized(&StoreEntity::OnDeserialized);
}

void SaveContracts::RegisterGoals(SaveTypeRegistry& registry) {
    // The goals keep no saved state yet; their members come with them.
    // A record whose type is gone reads with no type; the start-up drops it.
    SaveClassBuilder<Achievement>(registry, "Canopy.Achievement")
        .Field("Type", &Achievement::Type)
        .Field("Progression", &Achievement::Progression)
        .Field("TimesCompleted", &Achievement::TimesCompleted);
    // The flag has to survive a load, or a reward already collected would look uncollected again.
    SaveClassBuilder<FactablesCollectionData>(registry, "Canopy.FactablesCollectionData")
        .Field("Guid", &FactablesCollectionData::Guid)
        .Field("IsRewardCollected", &FactablesCollectionData::IsRewardCollected);
    RegisterQuests(registry);
}

// Built from the inside out: units, then the nodes that list them, then the raid that lists the
// nodes. The unit needs JobEntity, which RegisterEntities describes.
void SaveContracts::RegisterRaids(SaveTypeRegistry& registry) {
    // A unit is only ever made with its type, which is saved after the job
    // entity's members.
    SaveClassBuilder<RaidUnitEntity>(registry, "Canopy.RaidUnitEntity")
        .Base<JobEntity>()
        .Construct({"RaidEntityType"},
                   [](ConstructorArguments& arguments) {
                       // Asking for the type makes the reader look ahead past the job entity's
                       // members. Those are applied afterwards to the unit made here.
                       return std::make_shared<RaidUnitEntity>(arguments.Get<const RaidUnitEntityType*>("RaidEntityType"));
                   })
        .Field("IsBeaten", &RaidUnitEntity::IsBeaten)
        .Field("RaidEntityType", &RaidUnitEntity::RaidEntityType);
    SaveClassBuilder<RaidNode>(registry, "Canopy.RaidNode")
        .Field("Scenario", &RaidNode::Scenario)
        .Field("UnitEntities", &RaidNode::UnitEntities)
        .Field("TimeLeft", &RaidNode::TimeLeft);
    // HasPendingReward is saved so that a quit between the last node and the
    // payout keeps the reward; older saves lack it and read it as false.
    SaveClassBuilder<Raid>(registry, "Canopy.Raid")
        .Field("ViewGuid", &Raid::ViewGuid)
        .Field("ActiveIndex", &Raid::ActiveIndex)
        .Field("CompletedDate", &Raid::CompletedDate)
        .Field("Type", &Raid::Type)
        .Field("nodes", &Raid::nodes)
        .Field("HasPendingReward", &Raid::HasPendingReward);
}

// Requirements are saved by their concrete class, so a new kind needs an entry here with its own
// type name and its base. The abstract classes come before the kinds that build on them.
void SaveContracts::RegisterQuests(SaveTypeRegistry& registry) {
    // These four fields lead the record of every requirement. An ItemQuestRequirement, for
    // example, is stored with the four, then ItemType, AmountNeeded and CurrentAmount, seven
    // members in that order.
    SaveClassBuilder<QuestRequirement>(registry, "Canopy.QuestRequirement")
        .Abstract()
        .Field("autoCompleteQuest", &QuestRequirement::autoCompleteQuest)
        .Field("useTitleOverride", &QuestRequirement::useTitleOverride)
        .Field("titleOverride", &QuestRequirement::titleOverride)
        .Field("forcedCompletion", &QuestRequirement::forcedCompletion);
    // The counting kinds: their own fields, then the target and the count.
    SaveClassBuilder<ItemQuestRequirement>(registry, "Canopy.ItemQuestRequirement")
        .Base<QuestRequirement>()
        .Field("ItemType", &ItemQuestRequirement::ItemType)
        .Field<int>("AmountNeeded", &ItemQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &ItemQuestRequirement::currentAmount);
    // Field<int> states the member type outright. For a member inherited from a C++ base,
    // &Derived::amountNeeded has the type of a pointer into that base, and fixing the type lets it
    // convert to a pointer into the class being registered. The stored name starts with a capital
    // although the C++ member does not.
    SaveClassBuilder<OrderFromOrdererQuestRequirement>(registry, "Canopy.OrderFromOrdererQuestRequirement")
        .Base<QuestRequirement>()
        .Field("OrdererEntityType", &OrderFromOrdererQuestRequirement::OrdererEntityType)
        .Field<int>("AmountNeeded", &OrderFromOrdererQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &OrderFromOrdererQuestRequirement::currentAmount);
    SaveClassBuilder<BuyFromStoreQuestRequirement>(registry, "Canopy.BuyFromStoreQuestRequirement")
        .Base<QuestRequirement>()
        .Field("StoreEntityType", &BuyFromStoreQuestRequirement::StoreEntityType)
        .Field<int>("AmountNeeded", &BuyFromStoreQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &BuyFromStoreQuestRequirement::currentAmount);
    // This kind and the two raid kinds after it store no type to match against, just the target
    // and the count. What advances the count is told apart by the class name alone.
    SaveClassBuilder<WorldOrderQuestRequirement>(registry, "Canopy.WorldOrderQuestRequirement")
        .Base<QuestRequirement>()
        .Field<int>("AmountNeeded", &WorldOrderQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &WorldOrderQuestRequirement::currentAmount);
    SaveClassBuilder<RaidNodeQuestRequirement>(registry, "Canopy.RaidNodeQuestRequirement")
        .Base<QuestRequirement>()
        .Field<int>("AmountNeeded", &RaidNodeQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &RaidNodeQuestRequirement::currentAmount);
    SaveClassBuilder<RaidQuestRequirement>(registry, "Canopy.RaidQuestRequirement")
        .Base<QuestRequirement>()
        .Field<int>("AmountNeeded", &RaidQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &RaidQuestRequirement::currentAmount);
    SaveClassBuilder<RemoveDestructableEntityQuestRequirement>(registry,
                                                               "Canopy.RemoveDestructableEntityQuestRequirement")
        .Base<QuestRequirement>()
        .Field("DestructableTypes", &RemoveDestructableEntityQuestRequirement::DestructableTypes)
        .Field<int>("AmountNeeded", &RemoveDestructableEntityQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &RemoveDestructableEntityQuestRequirement::currentAmount);
    SaveClassBuilder<CompleteJobQuestRequirement>(registry, "Canopy.CompleteJobQuestRequirement")
        .Base<QuestRequirement>()
        .Field("JobType", &CompleteJobQuestRequirement::JobType)
        .Field<int>("AmountNeeded", &CompleteJobQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &CompleteJobQuestRequirement::currentAmount);
    // The member is JobTypes here and JobType in the single-job kind. The names differ, so a
    // record of one kind cannot be read as the other by changing its type name.
    SaveClassBuilder<CompleteJobListQuestRequirement>(registry, "Canopy.CompleteJobListQuestRequirement")
        .Base<QuestRequirement>()
        .Field("JobTypes", &CompleteJobListQuestRequirement::JobTypes)
        .Field<int>("AmountNeeded", &CompleteJobListQuestRequirement::amountNeeded)
        .Field<int>("CurrentAmount", &CompleteJobListQuestRequirement::currentAmount);
    // A second abstract layer, for requirements that concern one static entity. They store which
    // entity is meant and no target or count.
    SaveClassBuilder<StaticEntityQuestRequirement>(registry, "Canopy.StaticEntityQuestRequirement")
        .Base<QuestRequirement>()
        .Abstract()
        .Field("StaticEntityType", &StaticEntityQuestRequirement::StaticEntityType)
        .Field("StaticEntityViewGuid", &StaticEntityQuestRequirement::StaticEntityViewGuid);
    // Adds no member, yet the entry is needed: it ties the stored type name to this class, and
    // without it such a requirement could not be told from its base.
    SaveClassBuilder<StaticEntityIsHiddenQuestRequirement>(registry, "Canopy.StaticEntityIsHiddenQuestRequirement")
        .Base<StaticEntityQuestRequirement>();
    SaveClassBuilder<StaticEntityStageQuestRequirement>(registry, "Canopy.StaticEntityStageQuestRequirement")
        .Base<StaticEntityQuestRequirement>()
        .Field("TargetStageIndex", &StaticEntityStageQuestRequirement::TargetStageIndex);

    // Holds what both quest kinds share. The Requirements list is where the classes registered
    // above come into a quest.
    SaveClassBuilder<AbstractQuest>(registry, "Canopy.AbstractQuest")
        .Abstract()
        .Field("Requirements", &AbstractQuest::Requirements)
        .Field("IsCompletionShowed", &AbstractQuest::IsCompletionShowed);
    SaveClassBuilder<Quest>(registry, "Canopy.Quest")
        .Base<AbstractQuest>()
        .Field("QuestType", &Quest::QuestType)
        .Field("IsNew", &Quest::IsNew)
        .Field("IsRewardCollected", &Quest::IsRewardCollected);
    // Stores no quest type, unlike Quest, so a daily quest is restored from its requirements, its
    // completion flag and its time limit alone.
    SaveClassBuilder<DailyQuest>(registry, "Canopy.DailyQuest")
        .Base<AbstractQuest>()
        .Field("IsCompleted", &DailyQuest::IsCompleted)
        .Field("TimeLimitDate", &DailyQuest::TimeLimitDate);
}

namespace {

// A damaged counter is set to the nearest value the game can play with, and
// the rest of the save is kept.
void KeepAtLeast(int& value, int least, const char* member) {
    // A value equal to the minimum is in range and passes without a log entry.
    if (value >= least) return;
    // Logged before the assignment so that the message still shows the damaged number. An
    // Experience of -3 with a minimum of 0 logs "Save: World.Experience was -3; set to 0" and then
    // becomes 0.
    engine::Log::Warning(std::string("Save: World.") + member + " was " + std::to_string(value) + "; set to " +
                         std::to_string(least));
    value = least;
}

// Called from World's after-load hook, when the three counters have been read. Just lower bounds
// are applied; a large value stays as it is.
void KeepCountersInRange(World& world) {
    KeepAtLeast(world.Experience, 0, "Experience");
    // Levels count from 1, so a stored 0 is raised to 1, while the two other counters may rest at
    // 0.
    KeepAtLeast(world.ExperienceLevel, 1, "ExperienceLevel");
    KeepAtLeast(world.PendingExperienceLevelIncrease, 0, "PendingExperienceLevelIncrease");
}

}  // namespace

// The name of the job and notification pair is composed from the names the registry gives for its
// two parts, so Job has to be registered already. It is also given the system module, because the
// tuple is a .NET library type and not one of the game's.
void SaveContracts::RegisterWorld(SaveTypeRegistry& registry) {
    using JobNotification = NotificationManager::JobNotification;
    // Saved as the pair it is: the job, then its notification's id.
    SaveClassBuilder<JobNotification>(
        registry,
        SaveTypeRegistry::GenericArguments("System.Tuple`2", {SaveCodec<std::shared_ptr<Job>>::TypeName(registry),
                                                             SaveCodec<std::string>::TypeName(registry)}),
        SaveTypeRegistry::SYSTEM_MODULE)
        .Field("Item1", &JobNotification::Item1)
        .Field("Item2", &JobNotification::Item2);
    // The hooks bracket the fields: OnSerializing can prepare JobNotifications just before it is
    // written, and OnDeserialized can turn what was read back into working state.
    SaveClassBuilder<NotificationManager>(registry, "Canopy.NotificationManager")
        .Field("dailyNotificationId", &NotificationManager::dailyNotificationId)
        .Field("levelNotificationId", &NotificationManager::levelNotificationId)
        .Field("JobNotifications", &NotificationManager::JobNotifications)
        .OnSerializing(&NotificationManager::OnSerializing)
        .OnDeserialized(&NotificationManager::OnDeserialized);
    // The world has no constructor without arguments: it is made with the
    // saved template name and empty lists, which the saved areas and
    // static entities then fill, as its constructor would.
    SaveClassBuilder<World>(registry, "Canopy.World")
        .Construct({"TemplateName"},
                   [](ConstructorArguments& arguments) {
                       // The name is the one member read ahead. The forests and static entities
                       // arrive later as ordinary fields, so the empty lists are placeholders.
                       // TemplateName is also registered as a field, since otherwise it would not
                       // be written.
                       return std::make_shared<World>(arguments.Get<std::string>("TemplateName"),
                                                      std::vector<std::shared_ptr<Forest>>{},
                                                      std::vector<std::shared_ptr<StaticEntity>>{});
                   })
        .Field("IsCameraPositionSet", &World::IsCameraPositionSet)
        .Field("CameraPosition", &World::CameraPosition)
        .Field("Raids", &World::Raids)
        .Field("Achievements", &World::Achievements)
        .Field("TemplateName", &World::TemplateName)
        .Field("LastSaveTimeStamp", &World::LastSaveTimeStamp)
        .Field("LastNewsfeedCheckTimeStap", &World::LastNewsfeedCheckTimeStap)
        .Field("Stats", &World::Stats)
        .Field("Inventory", &World::Inventory)
        .Field("HasRestoredHardCurrency", &World::HasRestoredHardCurrency)
        .Field("Progression", &World::Progression)
        .Field("Experience", &World::Experience)
        .Field("ExperienceLevel", &World::ExperienceLevel)
        .Field("PendingExperienceLevelIncrease", &World::PendingExperienceLevelIncrease)
        .Field("Collectables", &World::Collectables)
        .Field("AnimalFactTracker", &World::AnimalFactTracker)
        .Field("OrderManager", &World::OrderManager)
        .Field("Decorations", &World::Decorations)
        .Field("FactableCollections", &World::FactableCollections)
        .Field("Quests", &World::Quests)
        .Field("DailyQuest", &World::DailyQuest)
        .Field("NotificationManager", &World::NotificationManager)
        .Field("DialogQueueGuids", &World::DialogQueueGuids)
        .Field("CurrentObjectiveGuid", &World::CurrentObjectiveGuid)
        .Field("IsObjectiveViewed", &World::IsObjectiveViewed)
        .Field("LatestBugReportNumber", &World::LatestBugReportNumber)
        .Field("characters", &World::characters)
        .Field("forests", &World::forests)
        .Field("staticEntities", &World::staticEntities)
        .Field("nextRainDateTime", &World::nextRainDateTime)
        .Field("GrantedTransactionIds", &World::GrantedTransactionIds)
        .Field("HardCurrencyBoughtBeforeRestore", &World::HardCurrencyBoughtBeforeRestore)
        .OnDeserializedDo([](World& world) { KeepCountersInRange(world); });

    // The outermost object of a save. World and MigrationVersion have to remain the first two
    // fields, in the order the constructor lambda takes them; a field placed ahead of World would
    // have to be passed over to reach it.
    SaveClassBuilder<Snapshot>(registry, "Canopy.Snapshot")
        .Construct({"World", "MigrationVersion"},
                   [](ConstructorArguments& arguments) {
                       // Taken in the order they are written, so that the world is read
                       // where it stands rather than passed over first.
                       std::shared_ptr<World> world = arguments.Get<std::shared_ptr<World>>("World");
                       // Two separate statements, because C++ does not fix the order in which
                       // function arguments are evaluated. With both Get calls inside make_shared,
                       // the version could be asked for first and the reader would pass over the
                       // whole world to find it.
                       const int migrationVersion = arguments.Get<int>("MigrationVersion");
                       return std::make_shared<Snapshot>(std::move(world), migrationVersion);
                   })
        .Field("World", &Snapshot::World)
        .Field("MigrationVersion", &Snapshot::MigrationVersion)
        .Field("BuildVersion", &Snapshot::BuildVersion)
        .Field("BuildNumber", &Snapshot::BuildNumber)
        .Field("Platform", &Snapshot::Platform)
        .Field("Timestamp", &Snapshot::Timestamp);
}

}  // namespace canopy
