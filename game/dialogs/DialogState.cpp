/*
 * Keeps the queue of triggered dialogs and plays its head when the state is entered. EnqueueDialog
 * and DequeueDialog change the static queue and copy it to the world, from which InitializeQueue
 * rebuilds it. OnActivate saves, blocks saving and hands the head to the screen; the completion
 * callback tells the dialog and leaves the state, and OnDeactivate restores the camera and saves
 * again.
 */
#include "game/dialogs/DialogState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/save/Serialization.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DefaultState.h"
#include "game/views/camera/CameraView.h"
#include "game/world/World.h"

namespace canopy {

void DialogState::EnqueueDialog(DialogComponent* dialog) {
    const bool queued = std::any_of(queuedDialogs.begin(), queuedDialogs.end(),
                                    [dialog](const auto& slot) { return slot.Get() == dialog; });
    if (queued) return;
    queuedDialogs.emplace_back(dialog);
    UpdateWorldMirror();
    Serialization::Save();
}

void DialogState::InitializeQueue(const World& world) {
    // The queue outlives a scene reload; what it held belonged to the old scenes.
    queuedDialogs.clear();
    for (const std::string& guid : world.DialogQueueGuids) {
        const auto& instances = TriggerDialogComponent::Instances;
        const auto match = std::find_if(instances.begin(), instances.end(),
                                        [&guid](const TriggerDialogComponent* trigger) { return trigger->guid == guid; });
        // A guid without a loaded trigger keeps its place as an empty slot: for saved guids A and
        // B with only B found, the queue is [empty, B], and the next activation just drops the
        // empty one.
        queuedDialogs.emplace_back(match == instances.end() ? nullptr : *match);
    }
}

DialogComponent* DialogState::DequeueDialog() {
    if (queuedDialogs.empty()) return nullptr;
    DialogComponent* head = queuedDialogs.front().Get();
    queuedDialogs.erase(queuedDialogs.begin());
    UpdateWorldMirror();
    return head;
}

std::vector<DialogComponent*> DialogState::Queue() {
    std::vector<DialogComponent*> slots;
    slots.reserve(queuedDialogs.size());
    for (const auto& slot : queuedDialogs) slots.push_back(slot.Get());
    return slots;
}

void DialogState::UpdateWorldMirror() {
    if (!World::Exists()) return;
    const std::vector<DialogComponent*> slots = Queue();
    World::Instance()->UpdateDialogQueue({slots.begin(), slots.end()});
}

void DialogState::OnActivate() {
    // This save comes before the dequeue, so it still lists the dialog about to run; the mirror
    // loses it below, when saving is already blocked.
    Serialization::Save();
    Serialization::Block(Serialization::DIALOG_RUNNING_ID);
    if (CameraView* camera = CameraView::Exists() ? CameraView::Instance() : nullptr) {
        // Stored before the early exits below, since OnDeactivate tweens back to this zoom.
        previousZoom = camera->TargetNormalizedZoom;
        camera->EnableDragging = false;
    }
    running = DequeueDialog();
    DialogComponent* dialog = running.Get();
    if (!dialog) {
        GetFSM()->GotoState<DefaultState>();
        return;
    }
    dialog->TriggerDialogBehaviours();
    if (!ShowDialog) {
        engine::Log::Info("No dialog screen: '" + dialog->dialogKey + "' completes unseen");
        OnDialogCompleted();
        return;
    }
    ShowDialog(dialog, [this](IDialog*) { OnDialogCompleted(); });
}

void DialogState::OnDialogCompleted() {
    // A callback that comes after the state was left belongs to nobody.
    if (!IsActiveState()) return;
    // The dialog is told before the state changes, so what it records, such as a completion key,
    // is in place for the save in OnDeactivate.
    if (DialogComponent* dialog = running.Get()) dialog->OnDialogCompleted();
    running = nullptr;
    GetFSM()->GotoState<DefaultState>();
}

void DialogState::OnDeactivate() {
    running = nullptr;
    if (HideDialog) HideDialog();
    if (CameraView* camera = CameraView::Exists() ? CameraView::Instance() : nullptr) {
        camera->Unfocus();
        camera->TweenZoom(previousZoom, 1.0f);
        camera->EnableDragging = true;
    }
    // Unblocking has to come first, or the block would still stand in the way of the save that
    // drops the finished dialog.
    Serialization::Unblock(Serialization::DIALOG_RUNNING_ID);
    Serialization::Save();
}

}  // namespace canopy
