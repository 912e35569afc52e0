/*
 * Shows a tree by swapping stage visuals as it grows, animating its fruits and water, and keeping
 * its world icons. LinkModel connects to the tree's signals and forces the parts to their current
 * state; afterwards OnUpdate polls growth and fruit, while signals refresh water, retirement and
 * watering. HandleGrowing turns the grow job's time into a stage, and SetTreeGrowth replaces the
 * visual. The product lists point into that visual, so they are gathered again after each swap.
 * OnDisposed and OnDestroy both drop the connections, the delayed icon routine and the icons.
 */
#include "game/views/TreeEntityView.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/physics/CapsuleCollider.h"
#include "engine/routine/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/services/AudioMiddleware.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/ui/worldicons/GenericWorldIcon.h"
#include "game/ui/worldicons/WaterWorldIcon.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/GrowingFruitComponent.h"
#include "game/views/ProductComponent.h"
#include "game/views/SpawnAnimationComponent.h"
#include "game/views/TreeVisualComponent.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/GrowJobType.h"
#include "game/world/Job.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"

namespace canopy {

TreeEntity* TreeEntityView::Tree() const { return dynamic_cast<TreeEntity*>(GetEntity()); }

engine::Vector3 TreeEntityView::WorldPosition() const { return GetSceneObject().WorldPosition(); }

void TreeEntityView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    GridEntityView::ReadFields(fields, context);
    context.Read(fields, "holeStageVisualTemplate", holeStageVisualTemplate);
    context.Read(fields, "growthPendingVfxTemplate", growthPendingVfxTemplate);
    context.Read(fields, "holeStageDuration", holeStageDuration);
}

void TreeEntityView::LinkModel(std::shared_ptr<Entity> entity) {
    // The old tree's signals must be cut before the new one is linked, or both would drive this
    // view.
    treeChanges.Reset();
    GridEntityView::LinkModel(std::move(entity));
    TreeEntity* tree = Tree();
    if (!tree) return;
    treeChanges += tree->FullyGrownSignal.Connect(this, &TreeEntityView::OnFullyGrown);
    treeChanges += tree->WaterChangedSignal.Connect(this, &TreeEntityView::OnWaterChanged);
    treeChanges += tree->ReadyForRetirementSignal.Connect(this, &TreeEntityView::UpdateReadyForRetirementVisibility);
    treeChanges += tree->CanBeWateredChangedSignal.Connect(this, &TreeEntityView::UpdateCanbeWateredVisibility);
    GetSceneObject().localRotation = engine::IdentityRotation();
    SetFruitsVisible(FruitState::None, true);
    // Forced, because currentStageIndex may already hold the right stage from an earlier link. Not
    // animated, because the tree has not just grown.
    HandleGrowing(false, true);
    // Has to follow HandleGrowing, since a new visual refills the waters list that this plays on.
    UpdateWaterVisibility(true);
    UpdateReadyForRetirementVisibility();
    UpdateCanbeWateredVisibility();
}

void TreeEntityView::HandleGrowing(bool showAnimation, bool forceUpdate) {
    TreeEntity* tree = Tree();
    if (!tree || !tree->Type) return;
    const TreeType& type = *tree->Type;
    const float duration = type.GrowJobType ? static_cast<float>(type.GrowJobType->Duration()) : 0.0f;
    const bool growing = tree->CurrentJob && type.GrowJobType &&
                         tree->CurrentJob->Type == static_cast<const JobType*>(type.GrowJobType);
    // Without a running grow job nothing is left to subtract, so elapsed equals the whole duration
    // and progress becomes 1.
    const float elapsed = duration - (growing ? tree->CurrentJob->DurationLeft : 0.0f);
    if (elapsed < holeStageDuration) {
        SetTreeGrowth(false, -1, type);
        return;
    }
    // The final visual is kept back until the tree is fully grown. With five stages, last is 3
    // while growing and 4 afterwards.
    const int last = type.StageCount() - 2 + (tree->IsFullyGrown ? 1 : 0);
    const float progress = duration > 0.0f ? elapsed / duration : 1.0f;
    // For example, a duration of 100 with 40 left gives a progress of 0.6; times a last of 3 that
    // is 1.8, so stage 2. In the default rounding mode halves go to the even number, so 2.5 gives
    // 2.
    int stage = static_cast<int>(std::nearbyint(progress * static_cast<float>(last)));
    // The lower bound is applied last: a type with one stage has a last of -1 while growing and
    // still gets stage 0.
    stage = std::max(0, std::min(stage, last));
    if (stage != currentStageIndex || forceUpdate) SetTreeGrowth(showAnimation, stage, type);
}

void TreeEntityView::SetTreeGrowth(bool showAnimation, int stageIndex, const TreeType& type) {
    std::string path;
    // A negative index stands for the hole stage, whose template lies outside VisualTemplates.
    if (stageIndex < 0) {
        currentStageIndex = -1;
        path = holeStageVisualTemplate;
    } else if (type.StageCount() > 0) {
        // Stored before the path is checked, so a stage with an empty template keeps the old
        // visual and HandleGrowing does not ask for it again on every update.
        currentStageIndex = std::min(stageIndex, type.StageCount() - 1);
        path = type.VisualTemplates[static_cast<std::size_t>(currentStageIndex)];
    }
    if (path.empty()) return;
    if (TreeVisualComponent* old = treeVisual.Get()) engine::SceneObject::Destroy(&old->GetSceneObject());
    // The destroyed visual lingers until the end of the frame, so the handle is cleared by hand;
    // if no copy can be made, the view then has no visual.
    treeVisual = nullptr;
    engine::SceneObject* copy = GetRuntime().Templates().Instantiate(path, &GetSceneObject());
    if (!copy) return;
    TreeVisualComponent* visual = copy->GetComponent<TreeVisualComponent>();
    // A template without the component gets one, because the next stage change finds and destroys
    // this copy through treeVisual.
    if (!visual) visual = copy->AddComponent<TreeVisualComponent>();
    treeVisual = visual;
    GatherProducts();
    // Inactive ones are included, because SetFruitsVisible switches these objects off outside the
    // growing state.
    copy->GetComponentsInChildren(growingFruits, true);
    for (GrowingFruitComponent* fruit : growingFruits) fruit->Setup(Tree());
    // The new fruits start out hidden; OnUpdate then sees a state other than None, if the tree has
    // one, and shows them again.
    SetFruitsVisible(FruitState::None, true);
    copy->localPosition = engine::Vector3(0.0f);
    SpawnAnimationComponent* spawn = visual->SpawnAnimation();
    if (showAnimation) {
        if (spawn) {
            // Puts the animation at its start, so that it does not play on from whatever state the
            // template was saved in.
            spawn->ResetToStart();
            spawn->PlaySpawnAnimation();
        }
        if (!type.SoundpathTreeGrowth.empty()) AudioMiddleware::PlayOneShot(type.SoundpathTreeGrowth, WorldPosition());
    } else if (spawn) {
        // Brings the visual straight to its finished look, as when a view is linked to a tree that
        // already stands.
        spawn->CompleteSpawnAnimation(false);
    }
}

void TreeEntityView::GatherProducts() {
    fruits.clear();
    waters.clear();
    std::vector<ProductComponent*> products;
    GetSceneObject().GetComponentsInChildren(products, false);
    for (ProductComponent* product : products) {
        // The old stage visual goes at the end of the frame; its products are not ours.
        if (product->GetSceneObject().IsDestroyPending()) continue;
        // Products begin in their start state; ShowProductAnimation brings them in later.
        if (SpawnAnimationComponent* animation = product->AnimationReference()) animation->ResetToStart();
        if (dynamic_cast<FruitComponent*>(product)) fruits.push_back(product);
        if (dynamic_cast<WaterComponent*>(product)) waters.push_back(product);
    }
}

// OnUpdate calls this every time, so an unchanged state has to return early; otherwise the fruit
// routine would restart each frame and never get beyond its first animated product. Growing shows
// the growing fruits, Done plays in the ripe ones, and None shows neither.
void TreeEntityView::SetFruitsVisible(FruitState state, bool forceUpdate) {
    if (state == currentFruitState && !forceUpdate) return;
    currentFruitState = state;
    ShowProductAnimation(fruits, state == FruitState::Done, showFruitsRoutine, false);
    for (GrowingFruitComponent* fruit : growingFruits) fruit->GetSceneObject().SetActive(state == FruitState::Growing);
}

void TreeEntityView::UpdateWaterVisibility(bool instant) {
    const TreeEntity* tree = Tree();
    const bool hasWater = tree && tree->Water > 0;
    ShowProductAnimation(waters, hasWater, showWatersRoutine, instant);
    // An icon still waiting from an earlier water change is dropped, as this call decides anew.
    CancelWaterIconDelay();
    // Removing the icon, or setting it up on linking, happens at once; only newly arrived water
    // waits, so that its animation starts before the icon appears.
    if (instant || !hasWater)
        UpdateWaterIcon(hasWater);
    else
        waterIconRoutine = StartRoutine(ShowWaterIconLater());
}

engine::Routine TreeEntityView::ShowWaterIconLater() {
    co_await engine::WaitForSecondsRealtime{1.0f};
    // The water may have been harvested, or the tree retired, meanwhile.
    const TreeEntity* tree = Tree();
    UpdateWaterIcon(tree && tree->Water > 0);
}

void TreeEntityView::CancelWaterIconDelay() {
    if (waterIconRoutine) StopRoutine(waterIconRoutine);
    waterIconRoutine = {};
}

GenericWorldIcon* TreeEntityView::CreateTreeIcon(const std::string& sprite, int kind, engine::ScopedConnection& click) {
    WorldIconScreen* overlay = WorldIconScreen::Current();
    if (!overlay) return nullptr;
    GenericWorldIcon* icon = overlay->CreateGenericIcon(
        GenericWorldIcon::Icon(sprite, JobTarget(), nullptr, false, static_cast<WorldIconType>(kind)));
    // A tap on the tree's own icons is a tap on the tree.
    if (icon) click = icon->ButtonClick.Connect([this](const GenericWorldIcon::Icon&) { OnClickerComponentClicked(); });
    return icon;
}

// Acts only on a change: an icon already there is not made twice, and the harvest sound plays only
// when there was an icon to take away.
void TreeEntityView::UpdateWaterIcon(bool hasWater) {
    const AssetReferences* references = AssetReferences::Instance();
    if (hasWater && !harvestWaterIcon.Get()) {
        harvestWaterIcon = CreateTreeIcon(references ? references->WaterIcon : std::string(),
                                          static_cast<int>(WorldIconType::FruitJobDone), harvestWaterClick);
    } else if (!hasWater && harvestWaterIcon.Get()) {
        WorldIconScreen::ReleaseIcon(harvestWaterIcon, harvestWaterClick);
        if (references) AudioMiddleware::PlayOneShot(references->SoundpathHarvestWater, JobTarget()->WorldPosition());
    }
}

void TreeEntityView::UpdateReadyForRetirementVisibility() {
    const TreeEntity* tree = Tree();
    // A MaxHarvests of 0 or less means the tree never asks for retirement. With a MaxHarvests of
    // 3, the icon comes once HarvestsLeft is down to 0, and the handle keeps it from being made
    // again.
    if (!tree || !tree->Type || tree->Type->MaxHarvests <= 0 || tree->HarvestsLeft > 0 || readyForRetirementIcon.Get())
        return;
    const AssetReferences* references = AssetReferences::Instance();
    readyForRetirementIcon = CreateTreeIcon(references ? references->RetirementIcon : std::string(),
                                            static_cast<int>(WorldIconType::JobDone), retirementClick);
    // The water icon gives way to the retirement icon.
    WorldIconScreen::ReleaseIcon(harvestWaterIcon, harvestWaterClick);
    if (TreeVisualComponent* visual = treeVisual.Get()) visual->SetState(TreeVisualComponent::State::ReadyForRetirement);
}

void TreeEntityView::UpdateCanbeWateredVisibility() {
    TreeEntity* tree = Tree();
    const bool canBeWatered = tree && tree->CanBeWatered();
    if (canBeWatered && !wateringWorldIcon.Get()) {
        WorldIconScreen* overlay = WorldIconScreen::Current();
        WaterWorldIcon* icon = overlay ? overlay->CreateWateringIcon(tree) : nullptr;
        // Nothing is stored here, so the next change signal tries again.
        if (!icon) return;
        wateringWorldIcon = icon;
        // The tree itself goes out over the event bus, so unlike the other two icons this one
        // needs no pointer to the view.
        wateringClick = icon->ButtonClick.Connect([](TreeEntity* const& watered) { EventBus::WaterWorldIconClicked.Dispatch(watered); });
    } else if (!canBeWatered) {
        WorldIconScreen::ReleaseIcon(wateringWorldIcon, wateringClick);
    }
}

// Runs on disposal and again on destruction, so ReleaseIcon has to accept handles that are already
// empty.
void TreeEntityView::RemoveIcons() {
    WorldIconScreen::ReleaseIcon(harvestWaterIcon, harvestWaterClick);
    WorldIconScreen::ReleaseIcon(readyForRetirementIcon, retirementClick);
    WorldIconScreen::ReleaseIcon(wateringWorldIcon, wateringClick);
}

void TreeEntityView::ShowProductAnimation(const std::vector<ProductComponent*>& products, bool visible,
                                          engine::RoutineHandle& slot, bool instant) {
    // Fruits and waters each have their own slot, so a new run replaces only the earlier run of
    // the same kind. Without the stop, a show and a hide could work on the same products in turn.
    if (slot) StopRoutine(slot);
    std::vector<engine::Handle<ProductComponent>> held(products.begin(), products.end());
    slot = StartRoutine(PlayProducts(std::move(held), visible, instant));
}

// The list is taken by value and holds handles, because the coroutine outlives its caller and a
// stage change may destroy products between two steps.
engine::Routine TreeEntityView::PlayProducts(std::vector<engine::Handle<ProductComponent>> products, bool visible,
                                             bool instant) {
    for (const auto& handle : products) {
        ProductComponent* product = handle.Get();
        SpawnAnimationComponent* animation = product ? product->AnimationReference() : nullptr;
        if (!animation) continue;
        if (visible && instant) animation->CompleteSpawnAnimation(false);
        if (visible && !instant) animation->PlaySpawnAnimation();
        if (!visible && instant) animation->CompleteDespawnAnimation();
        if (!visible && !instant) animation->PlayDespawnAnimation();
        // Staggers the products: five animated ones start about 0, 0.1, 0.2, 0.3 and 0.4 seconds
        // in. One without an animation adds no wait.
        co_await engine::WaitForSeconds{0.1f};
    }
}

void TreeEntityView::GrowToLastStage() { StartRoutine(GrowStages()); }

engine::Routine TreeEntityView::GrowStages() {
    TreeEntity* tree = Tree();
    if (!tree || !tree->Type) co_return;
    const TreeType* type = tree->Type;
    // From the hole stage, -1, a type with four stages shows 0, 1, 2 and 3 at 0.45 seconds each.
    // At the last stage the loop does not run.
    for (int stage = currentStageIndex + 1; stage < type->StageCount(); ++stage) {
        SetTreeGrowth(true, stage, *type);
        co_await engine::WaitForSeconds{0.45f};
    }
}

void TreeEntityView::HandlePendingGrowRewardCollect() {
    TreeEntity* tree = Tree();
    // Called on every update until the tree is fully grown; the handle to the live effect keeps it
    // to a single copy.
    if (!tree || !tree->Type || growthPendingVfx.Get() || growthPendingVfxTemplate.empty()) return;
    const bool growDone = tree->CurrentJob && tree->CurrentJob->IsDone &&
                          tree->CurrentJob->Type == static_cast<const JobType*>(tree->Type->GrowJobType);
    if (!growDone) return;
    engine::SceneObject* effect = GetRuntime().Templates().Instantiate(growthPendingVfxTemplate, &GetSceneObject());
    if (!effect) return;
    effect->localPosition = engine::Vector3(0.0f, PendingEffectHeight(), 0.0f);
    growthPendingVfx = effect;
    if (TreeVisualComponent* visual = treeVisual.Get()) visual->SetState(TreeVisualComponent::State::Highlight);
}

float TreeEntityView::PendingEffectHeight() const {
    const TreeVisualComponent* visual = treeVisual.Get();
    const auto* capsule = visual ? visual->GetSceneObject().GetComponentInChildren<engine::CapsuleCollider>(false) : nullptr;
    // Over the top of the tree's capsule; a visual without one keeps a fixed height.
    if (!capsule) return DEFAULT_PENDING_EFFECT_HEIGHT;
    // Half the height above the centre is the top: a visual at 0 with a centre at 1.5 and a height
    // of 3 gives 3.
    return visual->GetSceneObject().localPosition.y + capsule->center.y + capsule->height * 0.5f;
}

void TreeEntityView::OnUpdate() {
    GridEntityView::OnUpdate();
    TreeEntity* tree = Tree();
    if (!tree) return;
    if (!tree->IsFullyGrown) {
        HandleGrowing(true, false);
        HandlePendingGrowRewardCollect();
    } else if (engine::SceneObject* effect = growthPendingVfx.Get()) {
        engine::SceneObject::Destroy(effect);
        growthPendingVfx = nullptr;
        if (TreeVisualComponent* visual = treeVisual.Get()) visual->SetState(TreeVisualComponent::State::Default);
    }
    const Job* job = tree->CurrentJob.get();
    const bool fruitJob = job && dynamic_cast<const GrowFruitJobType*>(job->Type);
    // Read afresh from the job each time, so when the fruit job is gone after a harvest, the state
    // falls back to None and the ripe fruits play out.
    SetFruitsVisible(!fruitJob ? FruitState::None : job->DurationLeft > 0.0f ? FruitState::Growing : FruitState::Done, false);
}

void TreeEntityView::OnClicked() {
    TreeEntity* tree = Tree();
    // The tap sounds only where it opens something: in the idle state.
    const GameFSM* fsm = GameFSM::Instance();
    const bool idle = fsm && dynamic_cast<const DefaultState*>(fsm->CurrentState());
    if (idle && tree && tree->Type && !tree->Type->SoundpathTreeClicked.empty())
        AudioMiddleware::PlayOneShot(tree->Type->SoundpathTreeClicked, WorldPosition());
    // Sent in every state, unlike the sound.
    EventBus::TreeClickedSignal.Dispatch(this);
}

void TreeEntityView::OnDisposed() {
    GridEntityView::OnDisposed();
    treeChanges.Reset();
    // A delayed routine left running would bring the water icon back after RemoveIcons.
    CancelWaterIconDelay();
    RemoveIcons();
}

// Repeats the cleanup of OnDisposed, so the icons and connections go whether or not that ran
// before.
void TreeEntityView::OnDestroy() {
    treeChanges.Reset();
    CancelWaterIconDelay();
    RemoveIcons();
    GridEntityView::OnDestroy();
}

}  // namespace canopy
