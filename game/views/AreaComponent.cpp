#include "game/views/AreaComponent.h"

#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/views/ForestView.h"
#include "game/views/SetDressingComponent.h"
#include "game/world/Forest.h"
#include "game/world/ForestGraph.h"

namespace canopy {

void AreaComponent::Awake() {
    GetSceneObject().GetComponentsInChildren(SetDressings, true);
    GetSceneObject().GetComponentsInChildren(forestViews, false);
    gameInitialized = EventBus::GameInitializedSignal.Connect(this, &AreaComponent::ListenToForests);
}

void AreaComponent::OnDestroy() {
    gameInitialized.Reset();
    fertilityRelays.Reset();
}

void AreaComponent::ListenToForests() {
    fertilityRelays.Reset();
    for (ForestView* view : forestViews)
        if (view && view->Forest())
            fertilityRelays += view->Forest()->FertilityUpdateSignal.Connect([this] { FertilityUpdatedSignal.Dispatch(); });
}

int AreaComponent::TotalTiles() const {
    int total = 0;
    for (const ForestView* view : forestViews)
        if (view && view->Forest() && view->Forest()->Graph) total += static_cast<int>(view->Forest()->Graph->Tiles().size());
    return total;
}

int AreaComponent::FertileTilesCount() const {
    int fertile = 0;
    for (const ForestView* view : forestViews)
        if (view && view->Forest()) fertile += view->Forest()->CountFertileTiles(false);
    return fertile;
}

}  // namespace canopy
