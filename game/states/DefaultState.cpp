/*
 * Acts as the idle state: while active it listens to world taps, HUD buttons and gestures, and
 * answers them with a state switch, a label or an overlay. Taps on trees, static entities and job
 * entities take two steps: a FactsOf overload gathers plain values, and a Route function picks the
 * outcome from these alone, the order of its checks setting the priority. Signal connections are
 * collected in activeConnections and dropped together on deactivation, while the touch-up listener
 * is kept by id. Select and Deselect manage the highlighted view through currentSelectable.
 */
#include "game/states/DefaultState.h"

#include "game/core/AssetReferences.h"
#include "game/creatures/AnimalType.h"
#include "game/creatures/AnimalView.h"
#include "game/core/EventBus.h"
#include "game/economy/Order.h"
#include "game/services/Localization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/AchievementState.h"
#include "game/states/NewsfeedState.h"
#include "game/states/FruitTreeState.h"
#include "game/states/DecorationPlacementState.h"
#include "game/states/DecorationState.h"
#include "game/states/EncyclopediaState.h"
#include "game/states/InventoryState.h"
#include "game/states/SettingsState.h"
#include "game/states/JobProgressState.h"
#include "game/states/JobStartState.h"
#include "game/states/LevelUpState.h"
#include "game/states/OrderState.h"
#include "game/states/PioneerTreeState.h"
#include "game/states/QuestState.h"
#include "game/states/ResourceConverterState.h"
#include "game/states/RetireTreeState.h"
#include "game/states/SeedState.h"
#include "game/states/StateHelper.h"
#include "game/states/StaticEntitySelectedState.h"
#include "game/states/StoreState.h"
#include "game/states/WaterState.h"
#include "game/states/WaterTreeState.h"
#include "game/ui/encyclopedia/FactsScreen.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HUDScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/hud/InventoryButtonScreen.h"
#include "game/ui/screens/DecorationDragArrowScreen.h"
#include "game/ui/screens/LabelScreen.h"
#include "game/ui/tutorial/WorldTutorialScreen.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/camera/CameraView.h"
#include "game/views/DecorationView.h"
#include "game/views/DestructableView.h"
#include "game/views/HoleEntityView.h"
#include "game/views/ResourceConverterEntityView.h"
#include "game/views/StaticEntityView.h"
#include "game/views/StoreEntityView.h"
#include "game/views/TreeEntityView.h"
#include "game/views/raids/RaidNodeView.h"
#include "game/views/raids/RaidUnitEntityView.h"
#include "game/views/raids/RaidView.h"
#include "game/raids/Raid.h"
#include "game/raids/RaidNode.h"
#include "game/states/RaidFailState.h"
#include "game/states/RaidNodeStatusState.h"
#include "game/states/RaidStartState.h"
#include "game/world/Decoration.h"
#include "game/world/Forest.h"
#include "game/world/Job.h"
#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"
#include "game/world/StaticEntityType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

template <class T> void ShowScreen() {
    if (T* screen = T::Existing()) screen->Show();
}

template <class T> void HideScreen() {
    if (T* screen = T::Existing()) screen->Hide();
}

void SpawnLabel(const std::string& text, const engine::Vector3& position, bool negative) {
    if (LabelScreen* labels = LabelScreen::Instance()) labels->SpawnLabel(text, position, negative);
}

// An empty key counts as not held, so a lock whose key is left unset in the asset references locks
// nothing.
bool Holds(const World& world, const ProgressionKey& key) { return !key.IsEmpty() && world.Progression.HasKey(key); }

// With several active orders on one entity, the first in the list wins. FactsOf and OnTreeClicked
// both ask here, so the routing and the order that is opened follow the same rule.
Order* FirstOrderOn(const Entity* entity) {
    if (!World::Exists() || !entity) return nullptr;
    for (const auto& order : World::Instance()->OrderManager.ActiveOrders)
        if (order && order->GetEntity() == entity) return order.get();
    return nullptr;
}

}  // namespace

// The first match wins. A locked entity shows its label even with a job running, and a running job
// is shown even when the entity is exhausted.
DefaultState::StaticEntityRoute DefaultState::RouteStaticEntityTap(const StaticEntityTap& tap) {
    if (tap.locked) return StaticEntityRoute::LockedLabel;
    if (tap.hasCurrentJob) return StaticEntityRoute::CurrentJob;
    if (tap.exhausted) return StaticEntityRoute::ExhaustedPanel;
    if (tap.hasJobAvailable) return StaticEntityRoute::JobStart;
    // Short of the final stage and with no job available, a level that is too low is the one
    // reason reported. At level 4 with 6 required the label appears; at level 6 the comparison
    // fails and the tap does nothing.
    if (!tap.finalStage)
        return tap.level < tap.stageRequiredLevel ? StaticEntityRoute::UnlocksAtLevelLabel : StaticEntityRoute::Nothing;
    if (tap.converter) return StaticEntityRoute::ResourceConverter;
    if (tap.store) return StaticEntityRoute::Store;
    return StaticEntityRoute::Nothing;
}

DefaultState::JobEntityRoute DefaultState::RouteJobEntityTap(const JobEntityTap& tap) {
    const bool essentialTrees = tap.hasBananaTree && tap.hasWaterTree;
    // The first lock blocks outright. The second blocks only while a fertile tile is empty or both
    // essential trees stand: with no empty tile and a water tree but no banana tree, the tap goes
    // on to the job checks.
    if (tap.destructablesLocked ||
        (tap.lockedWhilePlantableOrEssentialTrees && (tap.emptyFertileTiles > 0 || essentialTrees)))
        return JobEntityRoute::NotAvailableYetLabel;
    if (tap.hasCurrentJob) return JobEntityRoute::CurrentJob;
    if (tap.hasJobAvailable) return JobEntityRoute::JobStart;
    return JobEntityRoute::Nothing;
}

// Retirement comes before an order, and an order before the growth check, so a tree that is still
// growing can open its order. The pioneer flag counts only for trees that store no water.
DefaultState::TreeRoute DefaultState::RouteTreeTap(const TreeTap& tap) {
    if (tap.readyForRetirement) return TreeRoute::RetirePanel;
    if (tap.hasOrder) return TreeRoute::Order;
    if (!tap.fullyGrown) return TreeRoute::Nothing;
    if (!tap.storesWater) return tap.pioneer ? TreeRoute::PioneerPanel : TreeRoute::FruitPanel;
    return TreeRoute::WaterPanel;
}

// The former view loses its highlight first, even when the same one is selected again. Null leaves
// nothing highlighted.
void DefaultState::Select(EntityView* selectable) {
    Deselect();
    currentSelectable = selectable;
    if (selectable) selectable->Select();
}

void DefaultState::Deselect() {
    // The view is kept, so a later Deselect reaches it again while it lives.
    if (EntityView* selected = currentSelectable.Get()) selected->Deselect();
}

void DefaultState::OnActivate() {
    // The optional first parameter is the view to highlight on entry. Without it the earlier
    // selection is not highlighted again, although currentSelectable may still refer to it.
    if (Data.HasParameterAtIndex(0)) Select(Data.Get<EntityView*>(0));
    if (CameraView::Exists()) activeConnections += CameraView::Instance()->DraggedSignal.Connect(this, &DefaultState::OnCameraDragged);
    AddBusListeners();
    // The recognizer returns an id, not a connection, so activeConnections does not cover this
    // listener. OnDeactivate has to unsubscribe it, because the lambda refers to this state.
    touchUpListener =
        GetRuntime().Gestures().Subscribe(engine::GestureKind::TouchUp, [this](const engine::Gesture& g) { OnTouchUp(g); });
    ShowScreens();
    // Kept last because it may switch to another state: by then the listeners and screens are all
    // in place for OnDeactivate to take down.
    StateHelper::SwitchToPendingStatesIfNeeded();
}

void DefaultState::OnDeactivate() {
    Deselect();
    if (touchUpListener != 0) GetRuntime().Gestures().Unsubscribe(touchUpListener);
    // Zero stands for no listener, so another deactivation does not unsubscribe an old id.
    touchUpListener = 0;
    activeConnections.Reset();
    HideScreens();
}

void DefaultState::OnActiveUpdate() {
    // Asked on each update, so a level gained while another state was active is noticed once this
    // one runs again.
    if (World::Exists() && World::Instance()->PendingExperienceLevelIncrease > 0) GetFSM()->GotoState<LevelUpState>();
}

// These connections go into the group that OnDeactivate resets. One kept outside it would still
// react to taps while another state is active, and would be doubled by the next activation.
void DefaultState::AddBusListeners() {
    activeConnections += EventBus::TreeClickedSignal.Connect(this, &DefaultState::OnTreeClicked);
    activeConnections += EventBus::DestructableClickedSignal.Connect(this, &DefaultState::OnDestructableClicked);
    activeConnections += EventBus::StaticEntityClickedSignal.Connect(this, &DefaultState::OnStaticEntityClicked);
    activeConnections += EventBus::RaidEntityClicked.Connect(this, &DefaultState::OnRaidEntityClicked);
    activeConnections += EventBus::RaidClickedSignal.Connect(this, &DefaultState::OnRaidClicked);
    activeConnections += EventBus::RaidNodeClickedSignal.Connect(this, &DefaultState::OnRaidNodeClicked);
    activeConnections += EventBus::RaidFailedClickedSignal.Connect(this, &DefaultState::OnRaidFailedClicked);
    activeConnections += EventBus::HoleEntityClickedSignal.Connect(this, &DefaultState::OnHoleClicked);
    activeConnections += EventBus::ResourceConverterClickedSignal.Connect(this, &DefaultState::OnResourceConverterClicked);
    activeConnections += EventBus::StoreEntityClickedSignal.Connect(this, &DefaultState::OnStoreEntityClicked);
    activeConnections += EventBus::OrderClickedSignal.Connect(this, &DefaultState::OnOrderClicked);
    activeConnections += EventBus::AnimalClickedSignal.Connect(this, &DefaultState::OnAnimalClicked);
    activeConnections += EventBus::DecorationStartLongClicked.Connect(this, &DefaultState::OnDecorationStartLongClicked);
    activeConnections += EventBus::DecorationLongClicked.Connect(this, &DefaultState::OnDecorationLongClicked);
}

void DefaultState::ShowScreens() {
    if (HUDScreen* hud = HUDScreen::Existing()) {
        hud->Show();
        // The button signals are connected anew on each activation, so the reset in OnDeactivate
        // is what keeps a single press from being handled several times after repeated visits.
        activeConnections += hud->NewsfeedClickedSignal.Connect(this, &DefaultState::OnNewsfeedClicked);
        activeConnections += hud->DecorationsClickedSignal.Connect(this, &DefaultState::OnDecorationsClicked);
        activeConnections += hud->FaunaClickedSignal.Connect(this, &DefaultState::OnFaunaClicked);
        activeConnections += hud->SettingsClickedSignal.Connect(this, &DefaultState::OnSettingsClicked);
        activeConnections += hud->AchievementsClickedSignal.Connect(this, &DefaultState::OnAchievementsClicked);
        activeConnections += hud->QuestClickedSignal.Connect(this, &DefaultState::OnQuestClicked);
        activeConnections += hud->WaterClickedSignal.Connect(this, &DefaultState::OnWaterClicked);
    }
    if (InventoryButtonScreen* inventory = InventoryButtonScreen::Existing()) {
        inventory->Show();
        activeConnections += inventory->InventoryClickedSignal.Connect(this, &DefaultState::OnInventoryClicked);
    }
    ShowScreen<HardCurrencyScreen>();
    ShowScreen<ExperienceScreen>();
    if (WorldIconScreen* icons = WorldIconScreen::Existing()) {
        icons->Show();
        icons->UpdateIconVisibilty(static_cast<WorldIconType>(WORLD_ICON_MASK));
    }
    ShowScreen<WorldTutorialScreen>();
}

void DefaultState::HideScreens() {
    if (HUDScreen* hud = HUDScreen::Existing()) hud->Hide();
    if (InventoryButtonScreen* inventory = InventoryButtonScreen::Existing()) inventory->Hide();
    HideScreen<HardCurrencyScreen>();
    HideScreen<ExperienceScreen>();
    HideScreen<WorldIconScreen>();
    HideScreen<WorldTutorialScreen>();
    // ShowScreens does not show the arrow, but a long press may have raised it. The listener that
    // hides it on touch-up is already gone at this point, so it is hidden here.
    HideScreen<DecorationDragArrowScreen>();
}

void DefaultState::OnCameraDragged() { Deselect(); }

void DefaultState::OnQuestClicked() { GetFSM()->GotoState<QuestState>(); }

void DefaultState::OnWaterClicked() { GetFSM()->GotoState<WaterState>(); }

void DefaultState::OnInventoryClicked() { GetFSM()->GotoState<InventoryState>(); }

// The menus' states come with their screens.
void DefaultState::OnFaunaClicked() { GetFSM()->GotoState<EncyclopediaState>(); }

void DefaultState::OnSettingsClicked() { GetFSM()->GotoState<SettingsState>(); }

void DefaultState::OnAchievementsClicked() { GetFSM()->GotoState<AchievementState>(); }

void DefaultState::OnNewsfeedClicked() { GetFSM()->GotoState<NewsfeedState>(); }

void DefaultState::OnDecorationsClicked() { GetFSM()->GotoState<DecorationState>(); }

// Only announces a possible move by showing the arrow. If the finger lifts first, OnTouchUp hides
// it again; if the press lasts, OnDecorationLongClicked starts the placement.
void DefaultState::OnDecorationStartLongClicked(DecorationView* view) {
    DecorationDragArrowScreen* arrow = DecorationDragArrowScreen::Existing();
    if (!view || !arrow) return;
    arrow->Setup(*view);
    arrow->Show();
}

void DefaultState::OnDecorationLongClicked(DecorationView* view) {
    // The false marks a move, for which placement expects the placed record as its second
    // parameter; a view without a record is therefore ignored.
    if (view && view->GetDecoration()) GetFSM()->GotoState<DecorationPlacementState>(false, view->GetDecoration());
}

void DefaultState::OnTouchUp(const engine::Gesture&) { HideScreen<DecorationDragArrowScreen>(); }

DefaultState::TreeTap DefaultState::FactsOf(const TreeEntityView& view) const {
    TreeTap tap;
    const TreeEntity* tree = view.Tree();
    if (!tree) return tap;
    const AssetReferences* references = AssetReferences::Instance();
    tap.readyForRetirement = tree->IsReadyForRetirement();
    tap.hasOrder = FirstOrderOn(tree) != nullptr;
    tap.fullyGrown = tree->IsFullyGrown;
    tap.storesWater = tree->Type && tree->Type->WaterMax > 0;
    // Compares type pointers, so it needs both the tree's type and the asset references. If either
    // is absent, the tree is not treated as a pioneer.
    tap.pioneer = references && tree->Type && tree->Type == references->PioneerTreeType;
    return tap;
}

void DefaultState::OnTreeClicked(TreeEntityView* view) {
    if (!view) return;
    Select(view);
    // StateHelper gets the first say. Once it reports the tap as handled, routing it below as well
    // would answer one tap twice.
    if (StateHelper::HandleTreeClicked(*view)) return;
    TreeEntity* tree = view->Tree();
    if (!tree) return;
    switch (RouteTreeTap(FactsOf(*view))) {
        case TreeRoute::RetirePanel: GetFSM()->GotoState<RetireTreeState>(tree); break;
        // Heard below, like the taps on customers and order icons.
        case TreeRoute::Order: EventBus::OrderClickedSignal.Dispatch(FirstOrderOn(tree)); break;
        case TreeRoute::Nothing: break;
        case TreeRoute::PioneerPanel: GetFSM()->GotoState<PioneerTreeState>(tree); break;
        case TreeRoute::FruitPanel: GetFSM()->GotoState<FruitTreeState>(tree); break;
        case TreeRoute::WaterPanel: GetFSM()->GotoState<WaterTreeState>(tree); break;
    }
}

void DefaultState::OnDestructableClicked(DestructableView* view) {
    if (view) HandleJobEntityTap(*view);
}

void DefaultState::OnRaidClicked(RaidView* view) {
    if (AbstractFSM* machine = GetFSM(); machine && view) machine->GotoState<RaidStartState>(view);
}

void DefaultState::OnRaidNodeClicked(RaidNodeView* view) {
    AbstractFSM* machine = GetFSM();
    if (!machine || !view) return;
    // A failed raid's node leads to its reset whichever signal the icon sent:
    // its countdown would only close at once and leave the raid stuck.
    const RaidNode* node = view->Node();
    const Raid* raid = node ? node->Raid() : nullptr;
    if (raid && raid->HasFailed()) return machine->GotoState<RaidFailState>(view);
    machine->GotoState<RaidNodeStatusState>(view);
}

void DefaultState::OnRaidFailedClicked(RaidNodeView* view) {
    if (AbstractFSM* machine = GetFSM(); machine && view) machine->GotoState<RaidFailState>(view);
}

void DefaultState::OnRaidEntityClicked(RaidUnitEntityView* view) {
    if (view) HandleJobEntityTap(*view);
}

DefaultState::JobEntityTap DefaultState::FactsOf(const JobEntityView& view) const {
    // Needs an existing world and does not check for one; HandleJobEntityTap makes that check
    // before the call.
    const World& world = *World::Instance();
    const AssetReferences* references = AssetReferences::Instance();
    JobEntityTap tap;
    if (references) {
        tap.destructablesLocked = Holds(world, references->DestructablesLockedKey);
        tap.lockedWhilePlantableOrEssentialTrees =
            Holds(world, references->DestructablesLockedWhilePlantableSpotIsAvailableOrHasEssentialTreesKey);
    }
    // The forests are searched only under this lock, because the route ignores the totals
    // otherwise. The flag can be set only when the references exist, so the loop may use them
    // unchecked. Results add up over all forests: a banana tree in one and a water tree in another
    // count as having both.
    if (tap.lockedWhilePlantableOrEssentialTrees) {
        for (const auto& forest : world.Forests()) {
            tap.emptyFertileTiles += forest->CountFertileTiles(true);
            tap.hasBananaTree = tap.hasBananaTree || forest->HasTree(references->BananaTreeType);
            tap.hasWaterTree = tap.hasWaterTree || forest->HasTree(references->WaterTreeType);
        }
    }
    const JobEntity* entity = view.GetJobEntity();
    tap.hasCurrentJob = entity && entity->CurrentJob;
    tap.hasJobAvailable = entity && entity->HasJobAvailable();
    return tap;
}

// Destructables and raid units share this path, so the destructables' locks apply to raid units
// too. The view is selected first and stays highlighted even when the tap ends in a label or in
// nothing.
void DefaultState::HandleJobEntityTap(JobEntityView& view) {
    Select(&view);
    if (!World::Exists()) return;
    switch (RouteJobEntityTap(FactsOf(view))) {
        case JobEntityRoute::NotAvailableYetLabel:
            SpawnLabel(Localization::GetTranslation("UI/Label/NotAvailableYet"), view.GetSceneObject().WorldPosition(), true);
            break;
        case JobEntityRoute::CurrentJob: HandleCurrentJob(view); break;
        case JobEntityRoute::JobStart: GetFSM()->GotoState<JobStartState>(&view, view.GetJobEntity()); break;
        case JobEntityRoute::Nothing: break;
    }
}

void DefaultState::HandleCurrentJob(JobEntityView& view) {
    // Callers come here only after the facts reported a current job, so the pointer is not tested.
    // Copying the shared pointer keeps the job alive for the call below, even if the entity lets
    // go of it on completion.
    const std::shared_ptr<Job> job = view.GetJobEntity()->CurrentJob;
    // The tap itself completes a job that is ready, after which pending states get their turn;
    // otherwise the tap opens the job's progress.
    if (StateHelper::CompleteJobIfPossible(*job))
        StateHelper::SwitchToPendingStatesIfNeeded();
    else
        GetFSM()->GotoState<JobProgressState>(&view);
}

DefaultState::StaticEntityTap DefaultState::FactsOf(const StaticEntityView& view) const {
    StaticEntityTap tap;
    tap.locked = view.IsLocked();
    // These two flags come from the view's class and not from its entity, so they are set before
    // the entity check can return early.
    tap.converter = dynamic_cast<const ResourceConverterEntityView*>(&view) != nullptr;
    tap.store = dynamic_cast<const StoreEntityView*>(&view) != nullptr;
    const StaticEntity* entity = view.GetStaticEntity();
    if (!entity) return tap;
    tap.hasCurrentJob = entity->CurrentJob != nullptr;
    tap.exhausted = entity->IsExhausted();
    tap.hasJobAvailable = entity->HasJobAvailable();
    tap.finalStage = entity->IsFinalStage();
    // Assumes a world, which OnStaticEntityClicked has checked before asking for the facts.
    tap.level = World::Instance()->ExperienceLevel;
    const StaticEntityType* type = entity->StaticEntityType();
    const int stage = entity->StageIndex;
    // The required level is that of the job at the current stage. The index is tested against the
    // list first: with three stages, 0 to 2 are read, while 3 or a negative index leaves the level
    // at its default.
    if (!tap.finalStage && type && stage >= 0 && stage < static_cast<int>(type->Stages.size()) &&
        type->Stages[static_cast<std::size_t>(stage)].JobType)
        tap.stageRequiredLevel = type->Stages[static_cast<std::size_t>(stage)].JobType->RequiredExperienceLevel;
    return tap;
}

void DefaultState::OnStaticEntityClicked(StaticEntityView* view) {
    if (!view || !World::Exists()) return;
    const StaticEntityTap tap = FactsOf(*view);
    const StaticEntityRoute route = RouteStaticEntityTap(tap);
    const engine::Vector3 position = view->GetSceneObject().WorldPosition();
    // Settled before Select, so the tap does not highlight a locked entity. The reason is read
    // before the state switch and the label is spawned after it, at the position taken earlier.
    if (route == StaticEntityRoute::LockedLabel) {
        const std::string reason = view->LockedReason();
        GetFSM()->GotoState<DefaultState>();
        SpawnLabel(reason, position, true);
        return;
    }
    Select(view);
    switch (route) {
        case StaticEntityRoute::CurrentJob: HandleCurrentJob(*view); break;
        case StaticEntityRoute::ExhaustedPanel: GetFSM()->GotoState<StaticEntitySelectedState>(view); break;
        case StaticEntityRoute::JobStart: GetFSM()->GotoState<JobStartState>(view, view->GetJobEntity()); break;
        case StaticEntityRoute::UnlocksAtLevelLabel:
            SpawnLabel(Localization::GetTranslation("UI/Label/UnlocksAtLevel", "level", tap.stageRequiredLevel), position,
                       true);
            break;
        case StaticEntityRoute::ResourceConverter:
            // FactsOf chose this route by the same cast; it is repeated to obtain the typed
            // pointer that the next state takes.
            if (auto* converter = dynamic_cast<ResourceConverterEntityView*>(view))
                GetFSM()->GotoState<ResourceConverterState>(converter);
            break;
        case StaticEntityRoute::Store:
            if (auto* store = dynamic_cast<StoreEntityView*>(view)) GetFSM()->GotoState<StoreState>(store);
            break;
        // Covers the route for nothing to do; the locked label has already returned above.
        default: break;
    }
}

void DefaultState::OnResourceConverterClicked(ResourceConverterEntityView* view) {
    if (!view) return;
    Select(view);
    if (view->IsLocked()) {
        const std::string reason = view->LockedReason();
        GetFSM()->GotoState<DefaultState>();
        SpawnLabel(reason, view->GetSceneObject().WorldPosition(), true);
        // The view was selected before its lock was looked at, so the highlight is taken off again
        // here.
        Deselect();
        return;
    }
    GetFSM()->GotoState<ResourceConverterState>(view);
}

void DefaultState::OnStoreEntityClicked(StoreEntityView* view) {
    if (!view) return;
    Select(view);
    GetFSM()->GotoState<StoreState>(view);
}

// A tapped animal shows its facts over the world; the state stays.
void DefaultState::OnAnimalClicked(AnimalView* animal) {
    FactsScreen* facts = FactsScreen::Instance();
    if (!facts || !animal || !animal->AnimalType()) return;
    facts->Setup(animal->AnimalType(), false);
    facts->Show();
}

void DefaultState::OnOrderClicked(Order* order) {
    // OnTreeClicked dispatches the result of a fresh search, which can be null, so the order is
    // tested here.
    if (order) GetFSM()->GotoState<OrderState>(order);
}

void DefaultState::OnHoleClicked(HoleEntityView* view) {
    const AssetReferences* references = AssetReferences::Instance();
    if (!view || !World::Exists()) return;
    // Planting is closed only while the world holds this key. Missing asset references or an unset
    // key leave it open.
    if (references && Holds(*World::Instance(), references->PlantingLockedKey)) {
        // The label appears at the camera rig and not at the hole; without a rig it falls back to
        // the origin.
        const engine::Vector3 rig =
            CameraView::Exists() ? CameraView::Instance()->GetSceneObject().WorldPosition() : engine::Vector3(0.0f);
        SpawnLabel(Localization::GetTranslation("UI/Label/FocusOnObjectiveFirst"), rig, false);
        return;
    }
    GetFSM()->GotoState<SeedState>(view);
}

}  // namespace canopy
