#pragma once
// The idle state: the world is shown with the HUD, and every tap on a world
// object is routed from here to the state that handles it. Every other
// interaction state returns here, and each entry ends with the pending-state
// check, so anything waiting is shown before the player can act.

#include "engine/core/ConnectionGroup.h"
#include "engine/scene/Object.h"
#include "engine/input/GestureRecognizer.h"
#include "game/states/AbstractState.h"

namespace canopy {

class AnimalView;
class CameraView;
class DecorationView;
class DestructableView;
class EntityView;
class HoleEntityView;
class JobEntityView;
class Order;
class RaidNodeView;
class RaidUnitEntityView;
class RaidView;
class ResourceConverterEntityView;
class StaticEntityView;
class StoreEntityView;
class TreeEntityView;

class DefaultState : public AbstractState {
public:
    // The icon kinds shown while idle: job status, generic, order, raid, job
    // done and fruit job done.
    static constexpr int WORLD_ICON_MASK = 215;

    // What a tap on a static entity (a landmark, converter, store) leads to.
    struct StaticEntityTap {
        bool locked = false;
        bool hasCurrentJob = false;
        bool exhausted = false;
        bool hasJobAvailable = false;
        bool finalStage = false;
        int level = 1;
        int stageRequiredLevel = 0;
        bool converter = false;
        bool store = false;
    };
    enum class StaticEntityRoute {
        LockedLabel,        // re-enter the idle state, then the lock reason
        CurrentJob,         // complete it when done, else its progress panel
        ExhaustedPanel,     // the recovery countdown
        JobStart,           // the job panel
        UnlocksAtLevelLabel,
        Nothing,
        ResourceConverter,  // the converter's own state
        Store,              // the store's own state
    };
    static StaticEntityRoute RouteStaticEntityTap(const StaticEntityTap& tap);

    // What a tap on an obstacle or a raid opponent leads to.
    struct JobEntityTap {
        bool destructablesLocked = false;
        bool lockedWhilePlantableOrEssentialTrees = false;
        int emptyFertileTiles = 0;
        bool hasBananaTree = false;
        bool hasWaterTree = false;
        bool hasCurrentJob = false;
        bool hasJobAvailable = false;
    };
    enum class JobEntityRoute { NotAvailableYetLabel, CurrentJob, JobStart, Nothing };
    static JobEntityRoute RouteJobEntityTap(const JobEntityTap& tap);

    // What a tap on a tree leads to once its job and water were not the answer.
    struct TreeTap {
        bool readyForRetirement = false;
        bool hasOrder = false;
        bool fullyGrown = false;
        bool storesWater = false;
        bool pioneer = false;
    };
    enum class TreeRoute { RetirePanel, Order, Nothing, PioneerPanel, FruitPanel, WaterPanel };
    static TreeRoute RouteTreeTap(const TreeTap& tap);

    // The selected view; null once it is gone.
    EntityView* CurrentSelectable() const { return currentSelectable.Get(); }
    void Select(EntityView* selectable);
    void Deselect();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override;

private:
    void AddBusListeners();
    void ShowScreens();
    void HideScreens();

    void OnTreeClicked(TreeEntityView* view);
    void OnDestructableClicked(DestructableView* view);
    void OnRaidEntityClicked(RaidUnitEntityView* view);
    void OnRaidClicked(RaidView* view);
    void OnRaidNodeClicked(RaidNodeView* view);
    void OnRaidFailedClicked(RaidNodeView* view);
    void OnStaticEntityClicked(StaticEntityView* view);
    void OnResourceConverterClicked(ResourceConverterEntityView* view);
    void OnStoreEntityClicked(StoreEntityView* view);
    void OnHoleClicked(HoleEntityView* view);
    void OnOrderClicked(Order* order);
    void OnAnimalClicked(AnimalView* animal);
    void OnCameraDragged();
    // The job entity route shared by obstacles and raid opponents.
    void HandleJobEntityTap(JobEntityView& view);
    // A running or finished job on the view's entity.
    void HandleCurrentJob(JobEntityView& view);
    JobEntityTap FactsOf(const JobEntityView& view) const;
    StaticEntityTap FactsOf(const StaticEntityView& view) const;
    TreeTap FactsOf(const TreeEntityView& view) const;
    // The HUD's other menus come with their own states.
    void OnNewsfeedClicked();
    void OnQuestClicked();
    void OnWaterClicked();
    void OnInventoryClicked();
    void OnFaunaClicked();
    void OnSettingsClicked();
    void OnAchievementsClicked();
    void OnDecorationsClicked();
    // A press on a placed decoration shows the drag arrow; holding it moves
    // the decoration; any finger lifting hides the arrow.
    void OnDecorationStartLongClicked(DecorationView* view);
    void OnDecorationLongClicked(DecorationView* view);
    void OnTouchUp(const engine::Gesture& gesture);

    // A handle, not a pointer: a selected view may be destroyed while
    // selected, and a later Deselect must not reach it.
    engine::Handle<EntityView> currentSelectable;
    // The camera's drags, the bus's taps and the HUD's menus, while active.
    engine::ConnectionGroup activeConnections;
    engine::GestureRecognizer::ListenerId touchUpListener = 0;
};

}  // namespace canopy
