/*
 * Collects the area's views once at creation, then answers tile counts and relays fertility
 * updates by walking those handles and skipping views that are gone. Forests are reached through
 * their views on each call, so a view without a forest adds nothing to the totals.
 */
#include "game/views/AreaComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/views/ForestView.h"
#include "game/views/SetDressingComponent.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"

namespace canopy {

namespace {

template <class T> std::vector<engine::Handle<T>> HandlesOf(const std::vector<T*>& components) {
    return {components.begin(), components.end()};
}

}  // namespace

void AreaComponent::Awake() {
    // Handles, not pointers: a piece may go before the area does.
    std::vector<SetDressingComponent*> dressings;
    GetSceneObject().GetComponentsInChildren(dressings, true);
    SetDressings = HandlesOf(dressings);
    std::vector<ForestView*> views;
    // Inactive views are left out here, and the list is not gathered again: a forest view
    // activated later is neither counted nor listened to.
    GetSceneObject().GetComponentsInChildren(views, false);
    forestViews = HandlesOf(views);
    gameInitialized = EventBus::GameInitializedSignal.Connect(this, &AreaComponent::ListenToForests);
}

void AreaComponent::OnDestroy() {
    gameInitialized.Reset();
    fertilityRelays.Reset();
}

std::vector<ForestView*> AreaComponent::ForestViews() const {
    std::vector<ForestView*> views;
    for (const auto& handle : forestViews)
        if (ForestView* view = handle.Get()) views.push_back(view);
    return views;
}

void AreaComponent::ListenToForests() {
    // Dropping the earlier connections first lets this run again without relaying each update
    // twice.
    fertilityRelays.Reset();
    for (ForestView* view : ForestViews())
        if (view->Forest())
            fertilityRelays += view->Forest()->FertilityUpdateSignal.Connect([this] { FertilityUpdatedSignal.Dispatch(); });
}

int AreaComponent::TotalTiles() const {
    int total = 0;
    // The graph is checked as well as the forest, since a forest without one has no tiles to
    // count.
    for (const ForestView* view : ForestViews())
        if (view->Forest() && view->Forest()->Graph) total += static_cast<int>(view->Forest()->Graph->Tiles().size());
    return total;
}

int AreaComponent::FertileTilesCount() const {
    int fertile = 0;
    for (const ForestView* view : ForestViews())
        if (view->Forest()) fertile += view->Forest()->CountFertileTiles(false);
    return fertile;
}

}  // namespace canopy
