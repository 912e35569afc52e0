/*
 * Keeps a watering mode running over the world. Tree taps and icon taps arrive as event bus
 * signals and start jobs, while a raw tap listener only decides whether to leave. Activation shows
 * the screens and connects the signals; deactivation hides and disconnects them, so that tree taps
 * start no watering in other states.
 */
#include "game/states/WaterState.h"

#include "engine/input/Gesture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/core/EventBus.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/states/InventoryState.h"
#include "game/states/StateHelper.h"
#include "game/ui/hud/InventoryButtonScreen.h"
#include "game/ui/screens/WaterScreen.h"
#include "game/ui/worldicons/WorldIconScreen.h"
#include "game/views/TreeEntityView.h"
#include "game/world/GrowFruitJobType.h"
#include "game/world/TreeEntity.h"
#include "game/world/TreeType.h"

namespace canopy {

// Trees whose type has no grow-fruit job are skipped silently.
void WaterState::WaterTree(TreeEntity& tree) {
    if (!tree.Type || !tree.Type->GrowFruitJobType) return;
    StateHelper::TryStartJobOnEntity(tree, *tree.Type->GrowFruitJobType, [] { StateHelper::SwitchToPendingStatesIfNeeded(); });
}

// The pick may hit a child part of a tree, so the search climbs from the object towards the root.
// A null object gives null.
TreeEntityView* WaterState::TreeViewAt(engine::SceneObject* object) {
    for (engine::SceneObject* node = object; node; node = node->Parent())
        if (auto* view = node->GetComponent<TreeEntityView>()) return view;
    return nullptr;
}

void WaterState::OnActivate() {
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
        tapListener = runtime->Gestures().Subscribe(engine::GestureKind::SimpleTap,
                                                    [this](const engine::Gesture& gesture) { OnTap(gesture); });
    if (InventoryButtonScreen* inventory = InventoryButtonScreen::Existing()) {
        inventory->Show();
        activeConnections += inventory->InventoryClickedSignal.Connect(this, &WaterState::OnInventoryClicked);
    }
    if (WorldIconScreen* icons = WorldIconScreen::Existing()) {
        icons->Show();
        // The mask is three bits, 256 + 128 + 32 = 416, one for each icon kind this mode keeps.
        icons->UpdateIconVisibilty(static_cast<WorldIconType>(WORLD_ICON_MASK));
    }
    if (WaterScreen* screen = WaterScreen::Existing()) screen->Show();
    activeConnections += EventBus::WaterWorldIconClicked.Connect(this, &WaterState::OnWaterIconClicked);
    activeConnections += EventBus::TreeClickedSignal.Connect(this, &WaterState::OnTreeClicked);
}

// Zero means no listener, so deactivation and destruction can both call this and the second call
// does nothing. If the runtime is already gone, only the id is cleared.
void WaterState::StopTapListener() {
    if (tapListener == 0) return;
    if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull()) runtime->Gestures().Unsubscribe(tapListener);
    tapListener = 0;
}

void WaterState::OnDeactivate() {
    StopTapListener();
    if (InventoryButtonScreen* inventory = InventoryButtonScreen::Existing()) inventory->Hide();
    if (WorldIconScreen* icons = WorldIconScreen::Existing()) icons->Hide();
    if (WaterScreen* screen = WaterScreen::Existing()) screen->Hide();
    activeConnections.Reset();
}

void WaterState::OnTap(const engine::Gesture& gesture) {
    // A tree's own tap comes by its signal.
    if (LeavesOn(gesture.PickedObject(), gesture.overUI) && IsActiveState()) GetFSM()->GotoState<DefaultState>();
}

// A finished job or stored water comes first: if the helper used the tap, the same tap must not
// also start a watering job.
void WaterState::OnTreeClicked(TreeEntityView* view) {
    TreeEntity* tree = view ? view->Tree() : nullptr;
    if (!tree || StateHelper::HandleTreeClicked(*view)) return;
    if (tree->CanBeWatered()) WaterTree(*tree);
}

void WaterState::OnInventoryClicked() {
    if (IsActiveState()) GetFSM()->GotoState<InventoryState>();
}

// The icon goes straight to the job start, where refusals are handled.
void WaterState::OnWaterIconClicked(TreeEntity* tree) {
    if (tree) WaterTree(*tree);
}

}  // namespace canopy
