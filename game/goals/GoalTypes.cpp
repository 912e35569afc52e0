/*
 * Binds the type names used in data files to the C++ classes they stand for. RegisterGoalTypes
 * fills two separate registries: the runtime's own for libraries, collections, achievements and
 * quest types, and QuestRequirement's for the requirement kinds. It has to run before data naming
 * these types is read.
 */
#include "game/goals/GoalTypes.h"

#include "engine/runtime/Runtime.h"
#include "game/goals/AchievementLibrary.h"
#include "game/goals/AnimalOrdersCompletedAchievementType.h"
#include "game/goals/BuyFromStoreQuestRequirement.h"
#include "game/goals/CompleteJobListQuestRequirement.h"
#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/EncyclopediaAnimalUnlockedAchievementType.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesLibrary.h"
#include "game/goals/HarvestFromTreeAchievementType.h"
#include "game/goals/HarvestWaterFromTreeAchievementType.h"
#include "game/goals/ItemBoughtFromStoreAchievementType.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/ItemQueuedAtResourceConverterAchievementType.h"
#include "game/goals/ItemTypeObtainedAchievementType.h"
#include "game/goals/JobCompletedAchievementType.h"
#include "game/goals/JobStartedAchievementType.h"
#include "game/goals/LevelUpAchievementType.h"
#include "game/goals/OrderFromOrdererQuestRequirement.h"
#include "game/goals/OrderFromSourceCompletedAchievementType.h"
#include "game/goals/PlaceDecorationAchievement.h"
#include "game/goals/PlantAnyTreeAchievementType.h"
#include "game/goals/QuestRequirement.h"
#include "game/goals/QuestType.h"
#include "game/goals/RaidNodeQuestRequirement.h"
#include "game/goals/RaidQuestRequirement.h"
#include "game/goals/RemoveDestructableEntityAchievementType.h"
#include "game/goals/RemoveDestructableEntityQuestRequirement.h"
#include "game/goals/StaticEntityIsHiddenQuestRequirement.h"
#include "game/goals/StaticEntityStageQuestRequirement.h"
#include "game/goals/WorldOrderQuestRequirement.h"

namespace canopy {

void RegisterGoalTypes(engine::Runtime& runtime) {
    // Held by reference, so the registrations land in the registry of the runtime passed in, not
    // in a copy.
    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    // The string is the name used in data, as in the "$type" of a fact collection, and the
    // template argument is the class behind it. The two are tied together here: a class can be
    // renamed without touching data as long as its string stays, while changing a string cuts off
    // data that still uses the old one.
    assets.Register<AchievementLibrary>("AchievementLibrary");
    // The library refers to collections by guid, so both types need an entry.
    assets.Register<FactablesCollection>("FactablesCollection");
    assets.Register<FactablesLibrary>("FactablesLibrary");
    // The achievement kinds follow, one entry per concrete class. Their common base,
    // AchievementType, has no entry, since the subclasses decide which event counts.
    assets.Register<AnimalOrdersCompletedAchievementType>("AnimalOrdersCompletedAchievementType");
    assets.Register<EncyclopediaAnimalUnlockedAchievementType>("EncyclopediaAnimalUnlockedAchievementType");
    assets.Register<HarvestFromTreeAchievementType>("HarvestFromTreeAchievementType");
    assets.Register<HarvestWaterFromTreeAchievementType>("HarvestWaterFromTreeAchievementType");
    assets.Register<ItemBoughtFromStoreAchievementType>("ItemBoughtFromStoreAchievementType");
    assets.Register<ItemQueuedAtResourceConverterAchievementType>("ItemQueuedAtResourceConverterAchievementType");
    assets.Register<ItemTypeObtainedAchievementType>("ItemTypeObtainedAchievementType");
    assets.Register<JobCompletedAchievementType>("JobCompletedAchievementType");
    assets.Register<JobStartedAchievementType>("JobStartedAchievementType");
    assets.Register<LevelUpAchievementType>("LevelUpAchievementType");
    assets.Register<OrderFromSourceCompletedAchievementType>("OrderFromSourceCompletedAchievementType");
    // The one achievement name here without the Type ending; the string follows the class name as
    // it is.
    assets.Register<PlaceDecorationAchievement>("PlaceDecorationAchievement");
    assets.Register<PlantAnyTreeAchievementType>("PlantAnyTreeAchievementType");
    assets.Register<RemoveDestructableEntityAchievementType>("RemoveDestructableEntityAchievementType");
    assets.Register<QuestType>("QuestType");

    // The requirement kinds a quest type's records may name.
    QuestRequirement::Register<ItemQuestRequirement>("ItemQuestRequirement");
    // This kind and the next two, together with the item and raid kinds, are also built directly
    // by DailyQuestMaker, which does not go through these names.
    QuestRequirement::Register<OrderFromOrdererQuestRequirement>("OrderFromOrdererQuestRequirement");
    QuestRequirement::Register<BuyFromStoreQuestRequirement>("BuyFromStoreQuestRequirement");
    QuestRequirement::Register<WorldOrderQuestRequirement>("WorldOrderQuestRequirement");
    // Two separate classes with similar names: the daily quest uses RaidQuestRequirement, not
    // RaidNodeQuestRequirement.
    QuestRequirement::Register<RaidNodeQuestRequirement>("RaidNodeQuestRequirement");
    QuestRequirement::Register<RaidQuestRequirement>("RaidQuestRequirement");
    QuestRequirement::Register<RemoveDestructableEntityQuestRequirement>("RemoveDestructableEntityQuestRequirement");
    // This kind holds a single job type and the next one a list of them, so a record has to name
    // the kind that fits its fields.
    QuestRequirement::Register<CompleteJobQuestRequirement>("CompleteJobQuestRequirement");
    QuestRequirement::Register<CompleteJobListQuestRequirement>("CompleteJobListQuestRequirement");
    QuestRequirement::Register<StaticEntityIsHiddenQuestRequirement>("StaticEntityIsHiddenQuestRequirement");
    QuestRequirement::Register<StaticEntityStageQuestRequirement>("StaticEntityStageQuestRequirement");
}

}  // namespace canopy
