/*
 * Tells a runtime which game classes exist, by pairing each class with a text name in one of two
 * registries. Components, starting with the engine's own physics and UI sets, go into the
 * component registry; data asset types go into the asset type registry. Everything happens in a
 * single explicit function, so nothing depends on static initialization order across files. In the
 * game's own entries the name equals the class name without its namespace. The long include list
 * is there to bring in the classes named in the registrations.
 */
#include "game/core/GameTypes.h"

#include "engine/physics/PhysicsComponents.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiComponents.h"
#include "game/core/AssetReferences.h"
#include "game/core/Enable60fps.h"
#include "game/core/GameInitializer.h"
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
#include "game/save/SaveView.h"
#include "game/states/GameFSM.h"
#include "game/views/DestructableView.h"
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
#include "game/ui/AnimatedButton.h"
#include "game/ui/AnimatedTab.h"
#include "game/ui/AnimatedToggle.h"
#include "game/ui/AnimatedWidget.h"
#include "game/ui/CanvasScaleToDevice.h"
#include "game/ui/DragHandler.h"
#include "game/ui/FadeScreen.h"
#include "game/ui/ImageSpriteSwitchComponent.h"
#include "game/ui/ScaleToFit.h"
#include "game/ui/TabComponent.h"
#include "game/views/FertileGroundComponent.h"
#include "game/views/ForestView.h"
#include "game/views/WorldView.h"

namespace canopy {

// Works on the runtime it is given and never asks for Runtime::Current(), so the caller decides
// which runtime learns the types. A new component or asset class needs its header included above
// and a line in the matching half below; forgetting the line causes no compile error, because
// nothing here compares the list with the classes that exist.
void RegisterGameTypes(engine::Runtime& runtime) {
    // Held by reference, so the entries land in the runtime's own registry and not in a copy.
    engine::ComponentRegistry& components = runtime.Components();
    // The engine's sets share this registry with the game's components, so a new game component
    // should not reuse one of their names.
    engine::RegisterPhysicsComponents(components);
    engine::RegisterUiComponents(components);
    // The template argument selects the class and the string is what it is registered as. The
    // compiler checks only the first, so a copied line with one half left unchanged would pair a
    // name with the wrong class. Renaming a class likewise leaves its string as it was, and data
    // that uses the old name keeps matching only while the string stays.
    components.Register<GameInitializer>("GameInitializer");
    components.Register<QualitySettingsManager>("QualitySettingsManager");
    components.Register<Enable60fps>("Enable60fps");
    components.Register<GameFSM>("GameFSM");
    components.Register<SaveView>("SaveView");
    components.Register<FadeScreen>("FadeScreen");
    components.Register<AnimatedWidget>("AnimatedWidget");
    components.Register<AnimatedButton>("AnimatedButton");
    components.Register<AnimatedToggle>("AnimatedToggle");
    components.Register<AnimatedTab>("AnimatedTab");
    // No header named after AnimatedTabGroup is included above; its declaration arrives through
    // another of the included headers, so removing an include that looks unrelated can break this
    // line.
    components.Register<AnimatedTabGroup>("AnimatedTabGroup");
    components.Register<TabComponent>("TabComponent");
    components.Register<CanvasScaleToDevice>("CanvasScaleToDevice");
    components.Register<ScaleToFit>("ScaleToFit");
    components.Register<DragHandler>("DragHandler");
    components.Register<ImageSpriteSwitchComponent>("ImageSpriteSwitchComponent");
    components.Register<TriggerDialogComponent>("TriggerDialogComponent");
    // The views of grid entities are registered by class like any other component; which entity a
    // view shows plays no part here.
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

    // From here on the entries are data asset types, kept in a registry separate from the
    // components. The element type of the registry differs, so a class belongs in the half that
    // matches what it is.
    engine::AssetTypeRegistry& assets = runtime.AssetTypes();
    assets.Register<AssetReferences>("AssetReferences");
    assets.Register<HardCurrencyBalancing>("HardCurrencyBalancing");
    assets.Register<ItemType>("ItemType");
    assets.Register<InventorySettings>("InventorySettings");
    assets.Register<ExperienceLibrary>("ExperienceLibrary");
    // The class sits in a nested WrenBuilder scope, but its registered name leaves that out, so a
    // second WrenBuilderConfigurations from another scope would collide with it.
    assets.Register<WrenBuilder::WrenBuilderConfigurations>("WrenBuilderConfigurations");
    assets.Register<ProgressionKeys>("ProgressionKeys");
    assets.Register<CharacterType>("CharacterType");
    // The general job type and the more specific ones below have separate entries, each under its
    // own name, so adding another kind of job means adding another line.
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
}

}  // namespace canopy
