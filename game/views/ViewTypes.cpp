/*
 * Gives a runtime the names under which files can ask for view components, and gives the model its
 * hooks into the views. RegisterViewTypes fills the static hooks first, then adds the screen shake
 * clip to the timeline behaviours and the component classes to the component registry, each under
 * a text equal to its class name. It has to run before files that use these names are read, and a
 * changed text no longer matches the data written with the old one. The hooks look up a view only
 * when called, so they can be set before a view exists.
 */
#include "game/views/ViewTypes.h"

#include "engine/animation/AnimationComponents.h"
#include "engine/core/FieldReader.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/TimelinePlayer.h"
#include "game/raids/RaidChoices.h"
#include "game/views/AreaComponent.h"
#include "game/views/DecorationPlacementView.h"
#include "game/views/DecorationView.h"
#include "game/views/DestructableView.h"
#include "game/views/EcoBridgeComponent.h"
#include "game/views/EcoPointView.h"
#include "game/views/FertileGroundComponent.h"
#include "game/views/FertileSliceComponent.h"
#include "game/views/ForestGroundView.h"
#include "game/views/ForestView.h"
#include "game/views/GridEntityView.h"
#include "game/views/GrowingFruitComponent.h"
#include "game/views/HoleEntityView.h"
#include "game/views/OrdererCustomerComponent.h"
#include "game/views/OrdererEntityView.h"
#include "game/views/PooledEffect.h"
#include "game/views/ProductComponent.h"
#include "game/views/PuddleEntityView.h"
#include "game/views/ResourceConverterEntityView.h"
#include "game/views/SetDressingComponent.h"
#include "game/views/SpawnActivationComponent.h"
#include "game/views/SpawnAnimationAnimationComponent.h"
#include "game/views/SpawnAnimationSoundComponent.h"
#include "game/views/SpawnFadeAnimationComponent.h"
#include "game/views/SpawnMaterialAnimationComponent.h"
#include "game/views/SpawnParticleComponent.h"
#include "game/views/SpawnScaleAnimationComponent.h"
#include "game/views/SpawnVisibilityAnimationComponent.h"
#include "game/views/StaticEntityView.h"
#include "game/views/StoreEntityView.h"
#include "game/views/TreeDestructionAnimation.h"
#include "game/views/TreeEntityView.h"
#include "game/views/TreeVisualComponent.h"
#include "game/views/ViewEntityLocator.h"
#include "game/views/WorldView.h"
#include "game/views/behaviours/AnimationOffsetterComponent.h"
#include "game/views/behaviours/DindaSwingAnimationBehaviour.h"
#include "game/views/behaviours/RandomAnimationBehaviour.h"
#include "game/views/behaviours/RandomAnimatorDelayComponent.h"
#include "game/views/behaviours/RotaterComponent.h"
#include "game/views/CloudDestructionAnimation.h"
#include "game/views/camera/CameraBoundsView.h"
#include "game/views/camera/CameraView.h"
#include "game/views/camera/ScreenshakeClip.h"
#include "game/views/camera/ScreenshakeClipBehaviour.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidScenarioView.h"
#include "game/views/raids/RaidUnitEntityView.h"
#include "game/views/raids/RaidView.h"
#include "game/views/enablers/ForestFertilityEnablerComponent.h"
#include "game/views/enablers/JobVisitedEnablerComponent.h"
#include "game/views/enablers/LevelEnablerComponent.h"
#include "game/views/enablers/ProgressionKeyEnablerComponent.h"
#include "game/views/enablers/ResourceConverterVisitedEnablerComponent.h"
#include "game/views/enablers/SceneObjectEnabler.h"
#include "game/views/fog/FogComponentReplacer.h"
#include "game/views/fog/FogRockComponent.h"
#include "game/views/fog/FogView.h"
#include "game/views/reactions/EntityExhaustReactionComponent.h"
#include "game/views/reactions/EntityJobProgressReactionComponent.h"
#include "game/views/reactions/EntityJobProgressReactionGroupComponent.h"
#include "game/views/reactions/EntityJobProgressScalerComponent.h"
#include "game/views/reactions/EntityMaterialReactionComponent.h"
#include "game/views/reactions/EntityStageReactionComponent.h"
#include "game/views/reactions/EntityTimelineReactionComponent.h"
#include "game/views/reactions/ProgressAnimationReaction.h"
#include "game/views/fog/FogWallComponent.h"
#include "game/views/weather/CustomMaterialPropertyBlocks.h"
#include "game/views/weather/EnableDepthTexture.h"
#include "game/views/weather/GlobalWorldVisuals.h"
#include "game/views/weather/LightView.h"
#include "game/views/weather/RainView.h"

namespace canopy {
namespace {

// The model's seams the views answer.
void FillModelSeams() {
    ViewEntityLocator::Install();
    // Null means that the raid has no view, while a view without raid types gives a pointer to an
    // empty list, so a caller must test the pointer before reading through it. The lambda captures
    // nothing and repeats the lookup on each call, so it holds on to no view that may be
    // destroyed.
    RaidChoices::RaidTypesOf = [](const Raid& raid) -> const std::vector<const RaidType*>* {
        const RaidView* view = RaidView::FindView(&raid);
        // The address is that of the list RaidTypes() refers to, not of a copy. Nothing here keeps
        // the view alive, so use the list at once and do not store the pointer.
        return view ? &view->RaidTypes() : nullptr;
    };
    // Keeps the same contract for a node: null without a view, otherwise the view's own list,
    // which may be empty.
    RaidChoices::ScenariosOf = [](const RaidNode& node) -> const std::vector<const RaidScenarioType*>* {
        const RaidNodeView* view = RaidNodeView::FindView(&node);
        return view ? &view->Scenarios() : nullptr;
    };
}

// The entity reactions, the spawn kinds they drive and the timeline player.
void RegisterReactionTypes(engine::ComponentRegistry& components) {
    components.Register<engine::TimelinePlayer>("TimelinePlayer");
    // Three spawn kinds are registered here and the scale, activation, visibility, sound and
    // particle ones in RegisterViewTypes. Both end up in the same registry, so look in both places
    // before adding a kind.
    components.Register<SpawnMaterialAnimationComponent>("SpawnMaterialAnimationComponent");
    components.Register<SpawnFadeAnimationComponent>("SpawnFadeAnimationComponent");
    components.Register<SpawnAnimationAnimationComponent>("SpawnAnimationAnimationComponent");
    components.Register<EntityExhaustReactionComponent>("EntityExhaustReactionComponent");
    components.Register<EntityStageReactionComponent>("EntityStageReactionComponent");
    components.Register<EntityMaterialReactionComponent>("EntityMaterialReactionComponent");
    components.Register<EntityTimelineReactionComponent>("EntityTimelineReactionComponent");
    components.Register<EntityJobProgressScalerComponent>("EntityJobProgressScalerComponent");
    components.Register<EntityJobProgressReactionComponent>("EntityJobProgressReactionComponent");
    components.Register<EntityJobProgressReactionGroupComponent>("EntityJobProgressReactionGroupComponent");
    // The text follows the class name to the letter, here without the "Component" ending of the
    // lines above; files must spell it the same way.
    components.Register<ProgressAnimationReaction>("ProgressAnimationReaction");
}

}  // namespace

// The registries belong to the runtime passed in, so each runtime needs its own call. The hooks
// are static and shared, and a further call sets them again to functions that do the same.
void RegisterViewTypes(engine::Runtime& runtime) {
    FillModelSeams();
    // Clips go to the timeline behaviours and not to the component registry. They are registered
    // with a function because a clip's fields have to be read before its behaviour can be made
    // from them.
    runtime.TimelineBehaviours().Register("ScreenshakeClip", [](engine::FieldReader& reader, const nlohmann::json& fields) {
        // The clip only carries the fields from the file to the behaviour and is gone when the
        // function returns, so the behaviour must not keep a pointer or reference to it.
        ScreenshakeClip clip;
        // Has to come before CreateBehaviour(), or the behaviour would be made from the clip's
        // defaults.
        clip.Read(reader, fields);
        // Wrapping the result as the base type gives the lambda that return type and passes
        // ownership to the caller.
        return std::unique_ptr<engine::TimelineBehaviour>(clip.CreateBehaviour());
    });
    engine::ComponentRegistry& components = runtime.Components();
    // A line covers one exact class. GridEntityView is the base of TreeEntityView, yet each needs
    // its own line to be named in a file.
    components.Register<GridEntityView>("GridEntityView");
    components.Register<DecorationView>("DecorationView");
    components.Register<DecorationPlacementView>("DecorationPlacementView");
    components.Register<DestructableView>("DestructableView");
    components.Register<HoleEntityView>("HoleEntityView");
    // The tree view works with TreeVisualComponent and GrowingFruitComponent objects, so the files
    // of a tree depend on those names further down as well.
    components.Register<TreeEntityView>("TreeEntityView");
    components.Register<StaticEntityView>("StaticEntityView");
    components.Register<ForestView>("ForestView");
    components.Register<AreaComponent>("AreaComponent");
    components.Register<SetDressingComponent>("SetDressingComponent");
    // A scene that names WorldView also gets the shared world materials, because its Awake() calls
    // DefineMaterials().
    components.Register<WorldView>("WorldView");
    components.Register<FertileGroundComponent>("FertileGroundComponent");
    components.Register<FertileSliceComponent>("FertileSliceComponent");
    components.Register<EcoPointView>("EcoPointView");
    components.Register<EcoBridgeComponent>("EcoBridgeComponent");
    components.Register<ForestFertilityEnablerComponent>("ForestFertilityEnablerComponent");
    // RaidView and RaidNodeView are the classes the two raid hooks search for. As long as no such
    // view exists for a raid or node, its hook returns null.
    components.Register<RaidView>("RaidView");
    components.Register<RaidNodeView>("RaidNodeView");
    components.Register<RaidScenarioView>("RaidScenarioView");
    components.Register<RaidUnitEntityView>("RaidUnitEntityView");
    components.Register<StoreEntityView>("StoreEntityView");
    components.Register<OrdererEntityView>("OrdererEntityView");
    components.Register<OrdererCustomerComponent>("OrdererCustomerComponent");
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
    // TreeEntityView keeps its fruits and waters as ProductComponent pointers; files name
    // FruitComponent or WaterComponent, as ProductComponent gets no name here.
    components.Register<FruitComponent>("FruitComponent");
    components.Register<WaterComponent>("WaterComponent");
    components.Register<GrowingFruitComponent>("GrowingFruitComponent");
    components.Register<ProgressionKeyEnablerComponent>("ProgressionKeyEnablerComponent");
    components.Register<LevelEnablerComponent>("LevelEnablerComponent");
    components.Register<JobVisitedEnablerComponent>("JobVisitedEnablerComponent");
    components.Register<ResourceConverterVisitedEnablerComponent>("ResourceConverterVisitedEnablerComponent");
    components.Register<SceneObjectEnabler>("SceneObjectEnabler");
    components.Register<FogView>("FogView");
    components.Register<FogRockComponent>("FogRockComponent");
    components.Register<FogWallComponent>("FogWallComponent");
    components.Register<FogComponentReplacer>("FogComponentReplacer");
    // The helper and the engine call after it receive the same registry, so their names share one
    // space with those listed here.
    RegisterReactionTypes(components);
    // The small motions of scenery, with the engine's animators they drive.
    engine::RegisterAnimationComponents(components);
    components.Register<CloudDestructionAnimation>("CloudDestructionAnimation");
    components.Register<RotaterComponent>("RotaterComponent");
    components.Register<AnimationOffsetterComponent>("AnimationOffsetterComponent");
    components.Register<RandomAnimatorDelayComponent>("RandomAnimatorDelayComponent");
    components.Register<RandomAnimationBehaviour>("RandomAnimationBehaviour");
    components.Register<DindaSwingAnimationBehaviour>("DindaSwingAnimationBehaviour");
    components.Register<GlobalWorldVisuals>("GlobalWorldVisuals");
    components.Register<RainView>("RainView");
    components.Register<LightView>("LightView");
    components.Register<EnableDepthTexture>("EnableDepthTexture");
    // A new view class needs its header above and a line in one of these lists. A misspelt class
    // fails to compile, but a misspelt text compiles and shows only once a file uses the name.
    components.Register<CustomMaterialPropertyBlocks>("CustomMaterialPropertyBlocks");
}

}  // namespace canopy
