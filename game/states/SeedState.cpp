/*
 * Plants a chosen seed in one hole, replacing the hole with a growing tree. OnSeedSelected drives
 * it: FactsOf gathers the state of forest and tile, IsValidPlacement decides from those facts
 * alone, and the result leads to Refuse, OfferMissing or Plant. Planting ends the state, as does a
 * refusal that points the player to a pioneer tree; other refusals and the popup leave the choice
 * open. While the state lasts the camera is held on the hole, and OnDeactivate gives it back.
 */
#include "game/states/SeedState.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/AssetReferences.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/economy/ItemType.h"
#include "game/economy/MonetizationHelper.h"
#include "game/services/Analytics.h"
#include "game/services/AudioMiddleware.h"
#include "game/services/DebugOptions.h"
#include "game/services/ItemSource.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/BuyWithHardCurrencyScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/screens/SeedScreen.h"
#include "game/ui/screens/UIEffectsScreen.h"
#include "game/views/HoleEntityView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"
#include "game/world/GrowJobType.h"
#include "game/world/Job.h"
#include "game/world/Tile.h"
#include "game/world/TreeEntity.h"
#include "game/world/World.h"

namespace canopy {

namespace {

using Soil = TreeType::SoilRequirement;

void SpawnLabel(const std::string& term, const engine::Vector3& position) {
    if (LabelScreen* labels = LabelScreen::Instance()) labels->SpawnLabel(Localization::GetTranslation(term), position, true);
}

const TreeType* PioneerType() {
    const AssetReferences* references = AssetReferences::Instance();
    return references ? references->PioneerTreeType : nullptr;
}

// The tree is looked up by its grow job, so a result is taken to have a CurrentJob, which callers
// read without a check. Null covers no forest, no pioneer type and no such tree alike.
std::shared_ptr<TreeEntity> GrowingPioneer(const Forest* forest) {
    const TreeType* pioneer = PioneerType();
    if (!forest || !pioneer || !pioneer->GrowJobType) return nullptr;
    return forest->GetTreeEntityWithJob(pioneer->GrowJobType);
}

// The cast yields null when the view's entity is not a GridEntity, so callers need only one null
// check.
GridEntity* HoleOf(const HoleEntityView* view) { return view ? dynamic_cast<GridEntity*>(view->GetEntity()) : nullptr; }

}  // namespace

// The order of the checks decides the reason shown. A kind that requires infertile soil is refused
// on a fertile tile with SpotAlreadyFertile; on an infertile one it passes unless the forest
// already has one of its kind. Kinds with no soil demand pass on both.
SeedState::Placement SeedState::IsValidPlacement(const PlacementFacts& facts) {
    if (!facts.hasForest) return {false, "UI/Label/SpotNotPlantable"};
    if (facts.tileFertile)
        return facts.soil == Soil::RequiresNonFertile ? Placement{false, "UI/Label/SpotAlreadyFertile"} : Placement{true, ""};
    if (facts.soil == Soil::Any) return {true, ""};
    if (facts.soil == Soil::RequiresNonFertile)
        return facts.forestHasKind ? Placement{false, "UI/Label/AlreadyPlantingPioneer"} : Placement{true, ""};
    // What remains is a kind that needs fertile soil on an infertile tile. It is refused in each
    // case, and the pioneer's progress only picks the hint; NoTimeLeft shares the default with
    // having no pioneer at all.
    switch (facts.pioneer) {
        case PioneerGrowth::Growing: return {false, "UI/Label/WaitForPioneerTree"};
        case PioneerGrowth::DoneNotCollected: return {false, "UI/Label/TapFinishedPioneer"};
        default: return {false, "UI/Label/PlantPioneerFirst"};
    }
}

SeedState::PlacementFacts SeedState::FactsOf(const TreeType& kind, const Forest* forest, engine::Vector2Int cell) {
    PlacementFacts facts;
    facts.soil = kind.PlantRequirement;
    facts.hasForest = forest != nullptr;
    // The other facts keep their defaults, which does no harm, as IsValidPlacement looks at
    // hasForest first.
    if (!forest) return facts;
    const Tile* tile = forest->Graph ? forest->Graph->GetTile(cell) : nullptr;
    facts.tileFertile = tile && tile->IsFertile;
    // Kinds are compared by address, so an entity counts only if it points to this very type
    // object.
    facts.forestHasKind = std::any_of(forest->Entities().begin(), forest->Entities().end(),
                                      [&kind](const auto& entity) { return entity->EntityType == &kind; });
    if (const std::shared_ptr<TreeEntity> pioneer = GrowingPioneer(forest)) {
        const Job& job = *pioneer->CurrentJob;
        // With 12 s left the pioneer is Growing. At 0 it is DoneNotCollected once the job is
        // marked done, and NoTimeLeft until then.
        if (job.DurationLeft > 0.0f)
            facts.pioneer = PioneerGrowth::Growing;
        else
            facts.pioneer = job.IsDone ? PioneerGrowth::DoneNotCollected : PioneerGrowth::NoTimeLeft;
    }
    return facts;
}

void SeedState::OnActivate() {
    holeView = Data.Get<HoleEntityView*>(0);
    HoleEntityView* view = holeView.Get();
    SeedScreen* screen = SeedScreen::Instance();
    if (screen && view) {
        screen->Setup(*view);
        screen->Show();
        screenSignals += screen->SeedSelectedSignal.Connect(this, &SeedState::OnSeedSelected);
    }
    if (CameraView* camera = CameraView::Exists() ? CameraView::Instance() : nullptr; camera && view) {
        // Must be read before the zoom is sent to 0 below, or OnDeactivate would have no earlier
        // zoom to return to.
        previousZoom = camera->TargetNormalizedZoom;
        const engine::Vector2 offset = screen ? screen->HoleTargetScreenOffset() : engine::Vector2(0.0f);
        camera->TweenTo(*view, 0.8f, offset, 0.0f);
        camera->TweenZoom(0.0f, 1.0f);
        camera->EnableDragging = false;
    }
    tapListener = GetRuntime().Gestures().Subscribe(engine::GestureKind::SimpleTap,
                                                    [this](const engine::Gesture& gesture) { OnTap(gesture); });
}

void SeedState::OnDeactivate() {
    if (SeedScreen* screen = SeedScreen::Existing()) screen->Hide();
    screenSignals.Reset();
    if (CameraView::Exists()) {
        CameraView* camera = CameraView::Instance();
        camera->TweenZoom(previousZoom, 1.0f);
        camera->EnableDragging = true;
    }
    if (tapListener != 0) GetRuntime().Gestures().Unsubscribe(tapListener);
    tapListener = 0;
}

void SeedState::OnTap(const engine::Gesture& gesture) {
    // A tap on the seed screen must not close it, so only a first-finger tap on the world counts,
    // and only while this state is current.
    if (gesture.overUI || gesture.fingerIndex != 0 || !IsActiveState()) return;
    GetFSM()->GotoState<DefaultState>();
}

void SeedState::OnSeedSelected(const TreeType* kind) {
    GridEntity* hole = HoleOf(holeView.Get());
    if (!kind || !hole || !World::Exists()) return;
    Forest* forest = hole->Forest();
    const Placement placement = IsValidPlacement(FactsOf(*kind, forest, hole->CellPosition));
    if (!placement.valid) return Refuse(*kind, forest, placement.reasonTerm);
    const std::vector<ItemReward> costs = kind->GrowJobType ? kind->GrowJobType->Requirements() : std::vector<ItemReward>();
    if (!World::Instance()->Inventory.Contains(costs) && !DebugOptions::FreeJobs()) return OfferMissing(*kind);
    // The forest pointer can be dereferenced here because a placement is valid only with hasForest
    // set.
    Plant(*kind, *hole, *forest);
}

// Both callbacks only report to analytics. After buying, the player selects the seed again, and
// that runs the placement check anew.
void SeedState::OfferMissing(const TreeType& kind) {
    BuyWithHardCurrencyScreen* popup = BuyWithHardCurrencyScreen::Instance();
    if (!popup || !kind.GrowJobType) return;
    const JobType* grow = kind.GrowJobType;
    const std::vector<ItemReward> missing = MonetizationHelper::GetMissingResources(grow->Requirements());
    const ItemType* seed = kind.RequiredSeed();
    popup->Offer(
        "plant seed: " + (seed ? seed->Name() : std::string()),
        Localization::GetTranslation("UI/Screen/BuyWithHardCurrency/Description/PlantTree"), missing,
        [grow, missing] { Analytics::Service().DispatchStartJobMissingResourcesBought(grow, missing); },
        [grow, missing] { Analytics::Service().DispatchJobNotStartedInsufficientResources(grow, missing); });
}

// Expects a placement and costs already checked by OnSeedSelected, and tests neither again.
void SeedState::Plant(const TreeType& kind, GridEntity& hole, Forest& forest) {
    const JobType* grow = kind.GrowJobType;
    const std::vector<ItemReward> costs = grow ? grow->Requirements() : std::vector<ItemReward>();
    World::Instance()->Inventory.Remove(costs, ItemSource::TreePlant);
    // Copied because the hole is disposed below while the effect delayed by 0.4 s still needs the
    // position.
    const engine::Vector3 position = hole.WorldPosition();
    if (UIEffectsScreen* effects = UIEffectsScreen::Existing()) effects->PlayDropItemEffect(kind.RequiredSeed(), position);
    // The whole bill follows the seed, also once the state is gone.
    RoutineHost::Delay(0.4f, [costs, position] {
        if (UIEffectsScreen* effects = UIEffectsScreen::Existing()) effects->PlayDropItemEffect(costs, position);
    }, true);
    if (!soundpathPlantSeed.empty()) AudioMiddleware::PlayOneShot(soundpathPlantSeed, position);
    // Read before the hole is disposed, as the tree takes over the same cell.
    const engine::Vector2Int cell = hole.CellPosition;
    // The hole goes before the tree is added, so the two are not in the forest on one cell
    // together.
    hole.Dispose();
    if (SeedScreen* screen = SeedScreen::Existing()) screen->Hide();

    auto tree = std::dynamic_pointer_cast<TreeEntity>(kind.CreateEntity(cell, ""));
    if (!tree) return GetFSM()->GotoState<DefaultState>();
    // Growing before it joins, so the view the area makes for it starts at the hole stage.
    if (grow) tree->AssignJob(grow->CreateJob(tree.get(), nullptr));
    forest.AddEntity(tree);
    tree->Initialize();
    if (grow) Analytics::Service().DispatchJobStarted(grow);
    EventBus::TreePlantedSignal.Dispatch(tree.get());
    kind.MarkAsPlanted();
    GetFSM()->GotoState<DefaultState>();
}

// Has two outcomes. Without a growing pioneer, or when the chosen kind uses that pioneer's grow
// job, the label floats at the hole and the state stays open for another choice. Otherwise the
// camera moves to the pioneer, the label appears there and the state ends.
void SeedState::Refuse(const TreeType& kind, const Forest* forest, const std::string& reasonTerm) {
    const std::shared_ptr<TreeEntity> pioneer = GrowingPioneer(forest);
    const HoleEntityView* view = holeView.Get();
    if (!pioneer || (kind.GrowJobType && pioneer->CurrentJob->Type == kind.GrowJobType)) {
        if (view) SpawnLabel(reasonTerm, view->GetSceneObject().WorldPosition());
        return;
    }
    // Show the player the tree to wait for or to tap.
    const engine::Vector3 at = pioneer->WorldPosition();
    if (CameraView::Exists()) {
        CameraView* camera = CameraView::Instance();
        // The move onto the hole may still run; it must not win over this one.
        camera->KillTweens();
        camera->TweenTo(at, 0.4f);
        camera->TweenZoom(0.0f, 1.0f);
    }
    // The label is placed 3 units lower on z than the tree: a pioneer at z 10 gets it at z 7.
    SpawnLabel(reasonTerm, at - engine::Vector3(0.0f, 0.0f, 3.0f));
    GetFSM()->GotoState<DefaultState>();
}

// The sound path comes from the scene data; if it is empty, Plant skips the sound.
void SeedState::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathPlantSeed", soundpathPlantSeed);
}

}  // namespace canopy
