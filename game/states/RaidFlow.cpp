/*
 * Steps shared by the raid states: saying a line and then going on, paying items, moving the
 * camera and returning to idle. They keep no state of their own and tolerate a missing dialog,
 * camera or machine.
 */
#include "game/states/RaidFlow.h"

#include <memory>

#include "engine/scene/SceneObject.h"
#include "game/dialogs/DialogState.h"
#include "game/economy/Collectable.h"
#include "game/economy/CollectableGroup.h"
#include "game/states/AbstractFSM.h"
#include "game/states/AbstractState.h"
#include "game/states/DefaultState.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

void RaidFlow::ShowDialog(IDialog* dialog, AbstractState& state, std::function<void()> onDone) {
    // With nothing to say, onDone runs at once, before this returns, so the caller's state may
    // already have been left by then.
    if (!dialog || !DialogState::ShowDialog) {
        onDone();
        return;
    }
    const engine::Handle<AbstractState> shown(&state);
    DialogState::ShowDialog(dialog, [shown, onDone = std::move(onDone)](IDialog*) {
        // A dialog that ends after its state was left must not call onDone, which may use that
        // state.
        const AbstractState* current = shown.Get();
        if (current && current->IsActiveState()) onDone();
    });
}

void RaidFlow::HideDialog() {
    if (DialogState::HideDialog) DialogState::HideDialog();
}

void RaidFlow::GoIdle(AbstractState& state) {
    if (AbstractFSM* machine = state.GetFSM()) machine->GotoState<DefaultState>();
}

void RaidFlow::Pay(const std::vector<ItemReward>& rewards, const engine::Vector3& position) {
    for (const ItemReward& reward : rewards) {
        // Each reward gets a group of its own, shared by its pickups, and only the first pickup is
        // told to collect. The check for an empty list is needed because front must not be called
        // on one.
        const auto pickups = Collectable::CreateCollectables(std::make_shared<ItemReward>(reward), position, std::make_shared<CollectableGroup>());
        if (!pickups.empty()) pickups.front()->Collect(true);
    }
}

engine::Vector3 RaidFlow::PositionOf(const engine::SceneObject* target) {
    return target ? target->WorldPosition() : engine::Vector3(0.0f);
}

void RaidFlow::FocusCamera(const engine::SceneObject* target, std::optional<engine::Vector2> offset) {
    if (!target || !CameraView::Exists()) return;
    CameraView::Instance()->TweenTo(target->WorldPosition(), 0.8f, offset);
}

void RaidFlow::ReleaseCamera() {
    if (CameraView::Exists()) CameraView::Instance()->Unfocus();
}

}  // namespace canopy
