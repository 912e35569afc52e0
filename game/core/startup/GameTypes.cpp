#include "game/core/startup/GameTypes.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiComponents.h"
#include "game/core/AssetReferences.h"
#include "game/core/Enable60fps.h"
#include "game/core/startup/GameInitializer.h"
#include "game/core/OrderedSceneObject.h"
#include "game/core/PlatformMask.h"
#include "game/core/QualitySettingsManager.h"
#include "game/core/SceneObjectOrderer.h"
#include "game/core/WrenBuilderConfigurations.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/creatures/AnimalType.h"
#include "game/economy/AnimalOrderManagerData.h"
#include "game/economy/ExperienceLibrary.h"
#include "game/economy/HardCurrencyBalancing.h"
#include "game/economy/InventorySettings.h"
#include "game/economy/ItemType.h"
#include "game/economy/OrdererEntityType.h"
#include "game/economy/OrdererSettingsType.h"
#include "game/economy/ResourceConverterEntityType.h"
#include "game/economy/StoreEntityType.h"
#include "game/goals/AchievementLibrary.h"
#include "game/goals/AnimalOrdersCompletedAchievementType.h"
#include "game/goals/EncyclopediaAnimalUnlockedAchievementType.h"
#include "game/goals/FactablesCollection.h"
#include "game/goals/FactablesLibrary.h"
#include "game/goals/HarvestFromTreeAchievementType.h"
#include "game/goals/HarvestWaterFromTreeAchievementType.h"
#include "game/goals/ItemBoughtFromStoreAchievementType.h"
#include "game/goals/ItemQueuedAtResourceConverterAchievementType.h"
#include "game/goals/ItemTypeObtainedAchievementType.h"
#include "game/goals/JobCompletedAchievementType.h"
#include "game/goals/JobStartedAchievementType.h"
#include "game/goals/LevelUpAchievementType.h"
#include "game/goals/OrderFromSourceCompletedAchievementType.h"
#include "game/goals/PlaceDecorationAchievement.h"
#include "game/goals/PlantAnyTreeAchievementType.h"
#include "game/goals/RemoveDestructableEntityAchievementType.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/raids/RaidScenarioType.h"
#include "game/views/raids/RaidScenarioView.h"
#include "game/raids/RaidType.h"
#include "game/raids/RaidUnitEntityType.h"
#include "game/views/raids/RaidUnitEntityView.h"
#include "game/views/raids/RaidView.h"
#include "game/goals/BuyFromStoreQuestRequirement.h"
#include "game/goals/CompleteJobListQuestRequirement.h"
#include "game/goals/CompleteJobQuestRequirement.h"
#include "game/goals/ItemQuestRequirement.h"
#include "game/goals/OrderFromOrdererQuestRequirement.h"
#include "game/goals/QuestType.h"
#include "game/goals/RaidNodeQuestRequirement.h"
#include "game/goals/RaidQuestRequirement.h"
#include "game/goals/RemoveDestructableEntityQuestRequirement.h"
#include "game/goals/StaticEntityIsHiddenQuestRequirement.h"
#include "game/goals/StaticEntityStageQuestRequirement.h"
#include "game/goals/WorldOrderQuestRequirement.h"
#include "game/save/SaveView.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/states/LevelUpState.h"
#include "game/creatures/CharacterView.h"
#include "game/views/camera/CameraBoundsView.h"
#include "game/views/camera/CameraView.h"
#include "game/views/DestructableView.h"
#include "game/views/ForestGroundView.h"
#include "game/views/GrowingFruitComponent.h"
#include "game/views/ProductComponent.h"
#include "game/views/PooledEffect.h"
#include "game/views/PuddleEntityView.h"
#include "game/views/ResourceConverterEntityView.h"
#include "game/views/SpawnActivationComponent.h"
#include "game/views/SpawnAnimationSoundComponent.h"
#include "game/views/SpawnParticleComponent.h"
#include "game/views/SpawnScaleAnimationComponent.h"
#include "game/views/SpawnVisibilityAnimationComponent.h"
#include "game/views/StoreEntityView.h"
#include "game/views/TreeDestructionAnimation.h"
#include "game/views/TreeVisualComponent.h"
#include "game/views/GridEntityView.h"
#include "game/views/HoleEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/TreeEntityView.h"
#include "game/world/CharacterType.h"
#include "game/world/DestructableJobType.h"
#include "game/world/DestructableType.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/HoleEntityType.h"
#include "game/world/JobType.h"
#include "game/world/LandmarkType.h"
#include "game/world/ProgressionKeys.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeType.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/AnimatedTab.h"
#include "game/ui/widgets/AnimatedToggle.h"
#include "game/ui/widgets/AnimatedWidget.h"
#include "game/ui/widgets/CanvasScaleToDevice.h"
#include "game/ui/widgets/DragHandler.h"
#include "game/ui/screens/AlertScreen.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/ui/screens/FadeScreen.h"
#include "game/ui/screens/ScreenTemplate.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/hud/RainWidget.h"
#include "game/ui/hud/InventoryButtonScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/screens/LevelUpScreen.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/ui/screens/UIEffectsScreenItem.h"
#include "game/ui/screens/CollectableScreen.h"
#include "game/ui/hud/InventoryCountScreen.h"
#include "game/ui/hud/InventoryItemCounter.h"
#include "game/ui/widgets/RewardItem.h"
#include "game/ui/widgets/ItemRewardItem.h"
#include "game/ui/widgets/ImageTextWidget.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/JobStatusWorldIcon.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/LabelScreenItem.h"
#include "game/ui/worldicons/OrderWorldIcon.h"
#include "game/ui/screens/PendingScreen.h"
#include "game/ui/worldicons/WaterWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/ui/widgets/ImageSpriteSwitchComponent.h"
#include "game/ui/panels/JobProgressScreen.h"
#include "game/ui/panels/JobStartScreen.h"
#include "game/ui/widgets/ScaleToFit.h"
#include "game/ui/panels/StaticEntitySelectedScreen.h"
#include "game/ui/widgets/TabComponent.h"
#include "game/views/FertileGroundComponent.h"
#include "game/views/ForestView.h"
#include "game/views/WorldView.h"

namespace canopy {

void RegisterGameTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    engine::RegisterPhysicsComponents(components);
    // Templates and scenes draw the world with them; the content check reads them too.
    engine::RegisterRenderComponents(components);
    engine::RegisterUiComponents(components);
    components.Register<GameInitializer>("GameInitializer");
    components.Register<QualitySettingsManager>("QualitySettingsManager");
    components.Register<Enable60fps>("Enable60fps");
    components.Register<GameFSM>("GameFSM");
    components.Register<DefaultState>("DefaultState");
    components.Register<LevelUpState>("LevelUpState");
    components.Register<SaveView>("SaveView");
    components.Register<FadeScreen>("FadeScreen");
    components.Register<JobStartScreen>("JobStartScreen");
    components.Register<JobProgressScreen>("JobProgressScreen");
    components.Register<StaticEntitySelectedScreen>("StaticEntitySelectedScreen");
    components.Register<ScreenTemplate>("ScreenTemplate");
    components.Register<HUDScreen>("HUDScreen");
    components.Register<RainWidget>("RainWidget");
    components.Register<InventoryButtonScreen>("InventoryButtonScreen");
    components.Register<HardCurrencyScreen>("HardCurrencyScreen");
    components.Register<ExperienceScreen>("ExperienceScreen");
    components.Register<LevelUpScreen>("LevelUpScreen");
    components.Register<UIEffectsScreen>("UIEffectsScreen");
    components.Register<UIEffectsScreenItem>("UIEffectsScreenItem");
    components.Register<CollectableScreen>("CollectableScreen");
    components.Register<InventoryCountScreen>("InventoryCountScreen");
    components.Register<InventoryItemCounter>("InventoryItemCounter");
    components.Register<RewardItem>("RewardItem");
    components.Register<ItemRewardItem>("ItemRewardItem");
    components.Register<ImageTextWidget>("ImageTextWidget");
    components.Register<LabelScreen>("LabelScreen");
    components.Register<LabelScreenItem>("LabelScreenItem");
    components.Register<AlertScreen>("AlertScreen");
    components.Register<PendingScreen>("PendingScreen");
    components.Register<BuyWithHardCurrencyScreen>("BuyWithHardCurrencyScreen");
    components.Register<ItemRewardItem>("ItemRewardItem");
    components.Register<WorldIconScreen>("WorldIconScreen");
    components.Register<GenericWorldIcon>("GenericWorldIcon");
    components.Register<JobStatusWorldIcon>("JobStatusWorldIcon");
    components.Register<OrderWorldIcon>("OrderWorldIcon");
    components.Register<WaterWorldIcon>("WaterWorldIcon");
    components.Register<AnimatedWidget>("AnimatedWidget");
    components.Register<AnimatedButton>("AnimatedButton");
    components.Register<AnimatedToggle>("AnimatedToggle");
    components.Register<AnimatedTab>("AnimatedTab");
    components.Register<AnimatedTabGroup>("AnimatedTabGroup");
    components.Register<TabComponent>("TabComponent");
    components.Register<CanvasScaleToDevice>("CanvasScaleToDevice");
    components.Register<ScaleToFit>("ScaleToFit");
    components.Register<DragHandler>("DragHandler");
    components.Register<ImageSpriteSwitchComponent>("ImageSpriteSwitchComponent");
    components.Register<TriggerDialogComponent>("TriggerDialogComponent");
    components.Register<GridEntityView>("GridEntityView");
    components.Register<DestructableView>("DestructableView");
    components.Register<HoleEntityView>("HoleEntityView");
    components.Register<TreeEntityView>("TreeEntityView");
    components.Register<StaticEntityView>("StaticEntityView");
    components.Register<SceneObjectOrderer>("SceneObjectOrderer");
    components.Register<OrderedSceneObject>("OrderedSceneObject");
    components.Register<PlatformMask>("PlatformMask");
    components.Register<ForestView>("ForestView");
    components.Register<WorldView>("WorldView");
    components.Register<FertileGroundComponent>("FertileGroundComponent");
    components.Register<RaidView>("RaidView");
    components.Register<RaidNodeView>("RaidNodeView");
    components.Register<RaidScenarioView>("RaidScenarioView");
    components.Register<RaidUnitEntityView>("RaidUnitEntityView");
    components.Register<StoreEntityView>("StoreEntityView");
    components.Register<ResourceConverterEntityView>("ResourceConverterEntityView");
    components.Register<PuddleEntityView>("PuddleEntityView");
    components.Register<TreeVisualComponent>("TreeVisualComponent");
    components.Register<SpawnScaleAnimationComponent>("SpawnScaleAnimationComponent");
    components.Register<SpawnActivationComponent>("SpawnActivationComponent");
    components.Register<SpawnVisibilityAnimationComponent>("SpawnVisibilityAnimationComponent");
    components.Register<SpawnAnimationSoundComponent>("SpawnAnimationSoundComponent");
    components.Register<SpawnParticleComponent>("SpawnParticleComponent");
    components.Register<TreeDestructionAnimation>("TreeDestructionAnimation");
    components.Register<PooledEffect>("PooledEffect");
    components.Register<CameraView>("CameraView");
    components.Register<CameraBoundsView>("CameraBoundsView");
    components.Register<ForestGroundView>("ForestGroundView");
    components.Register<CharacterView>("CharacterView");
    components.Register<FruitComponent>("FruitComponent");
    components.Register<WaterComponent>("WaterComponent");
    components.Register<GrowingFruitComponent>("GrowingFruitComponent");

    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<AssetReferences>("AssetReferences");
    assets.Register<HardCurrencyBalancing>("HardCurrencyBalancing");
    assets.Register<ItemType>("ItemType");
    assets.Register<InventorySettings>("InventorySettings");
    assets.Register<ExperienceLibrary>("ExperienceLibrary");
    assets.Register<WrenBuilder::WrenBuilderConfigurations>("WrenBuilderConfigurations");
    assets.Register<ProgressionKeys>("ProgressionKeys");
    assets.Register<CharacterType>("CharacterType");
    assets.Register<JobType>("JobType");
    assets.Register<GrowJobType>("GrowJobType");
    assets.Register<GrowFruitJobType>("GrowFruitJobType");
    assets.Register<DestructableJobType>("DestructableJobType");
    assets.Register<TreeType>("TreeType");
    assets.Register<DestructableType>("DestructableType");
    assets.Register<HoleEntityType>("HoleEntityType");
    assets.Register<StaticEntityType>("StaticEntityType");
    assets.Register<LandmarkType>("LandmarkType");
    assets.Register<AnimalType>("AnimalType");
    assets.Register<OrdererSettingsType>("OrdererSettingsType");
    assets.Register<AnimalOrderManagerData>("AnimalOrderManagerData");
    assets.Register<OrdererEntityType>("OrdererEntityType");
    assets.Register<ResourceConverterEntityType>("ResourceConverterEntityType");
    assets.Register<StoreEntityType>("StoreEntityType");
    assets.Register<AchievementLibrary>("AchievementLibrary");
    assets.Register<FactablesCollection>("FactablesCollection");
    assets.Register<FactablesLibrary>("FactablesLibrary");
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
    assets.Register<PlaceDecorationAchievement>("PlaceDecorationAchievement");
    assets.Register<PlantAnyTreeAchievementType>("PlantAnyTreeAchievementType");
    assets.Register<RemoveDestructableEntityAchievementType>("RemoveDestructableEntityAchievementType");
    assets.Register<RaidType>("RaidType");
    assets.Register<RaidScenarioType>("RaidScenarioType");
    assets.Register<RaidUnitEntityType>("RaidUnitEntityType");
    assets.Register<QuestType>("QuestType");

    // The requirement kinds a quest type's records may name.
    QuestRequirement::Register<ItemQuestRequirement>("ItemQuestRequirement");
    QuestRequirement::Register<OrderFromOrdererQuestRequirement>("OrderFromOrdererQuestRequirement");
    QuestRequirement::Register<BuyFromStoreQuestRequirement>("BuyFromStoreQuestRequirement");
    QuestRequirement::Register<WorldOrderQuestRequirement>("WorldOrderQuestRequirement");
    QuestRequirement::Register<RaidNodeQuestRequirement>("RaidNodeQuestRequirement");
    QuestRequirement::Register<RaidQuestRequirement>("RaidQuestRequirement");
    QuestRequirement::Register<RemoveDestructableEntityQuestRequirement>("RemoveDestructableEntityQuestRequirement");
    QuestRequirement::Register<CompleteJobQuestRequirement>("CompleteJobQuestRequirement");
    QuestRequirement::Register<CompleteJobListQuestRequirement>("CompleteJobListQuestRequirement");
    QuestRequirement::Register<StaticEntityIsHiddenQuestRequirement>("StaticEntityIsHiddenQuestRequirement");
    QuestRequirement::Register<StaticEntityStageQuestRequirement>("StaticEntityStageQuestRequirement");
}

}  // namespace canopy
