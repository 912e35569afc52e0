#pragma once
// Runs the first queued dialog on the dialog screen, then goes back to the
// idle state, whose pending-state check brings the next one. Triggered
// dialogs wait in one queue, saved with the world as their guids, so a
// dialog cut short by closing the game plays again after the next start.
// While a dialog runs, saving is blocked and the camera cannot be dragged.

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "game/states/AbstractState.h"

namespace canopy {

class DialogComponent;
class IDialog;
class World;

class DialogState : public AbstractState {
public:
    using Completed = std::function<void(IDialog*)>;
    // The dialog screen's ShowDialog and Hide, filled in by the screen when
    // it is registered; unset, a dialog is logged and completed at once.
    static inline std::function<void(IDialog*, Completed)> ShowDialog;
    static inline std::function<void()> HideDialog;

    // Appends the dialog unless it is queued already, then mirrors and saves.
    static void EnqueueDialog(DialogComponent* dialog);
    static bool HasQueuedDialogs() { return !queuedDialogs.empty(); }
    // Replaces the queue by the world's saved guids: for each, in order, the
    // trigger dialog with that guid, or an empty slot when none has it.
    static void InitializeQueue(const World& world);
    // Takes the head slot (possibly empty; none when the queue is empty) and
    // mirrors the shorter queue. It does not save.
    static DialogComponent* DequeueDialog();
    // The queued slots, head first; an empty slot or a destroyed dialog is null.
    static std::vector<DialogComponent*> Queue();
    // The dialog on the screen now, if any: no longer queued, but the save
    // still lists it.
    static DialogComponent* RunningDialog() { return running.Get(); }
    // Empties the queue; a new run of the game rebuilds it from the save.
    static void ResetForRestart() {
        queuedDialogs.clear();
        running = nullptr;
    }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnActiveUpdate() override {}

private:
    static void UpdateWorldMirror();
    void OnDialogCompleted();

    // Handles: a queued dialog's scene may be unloaded before it plays.
    static inline std::vector<engine::Handle<DialogComponent>> queuedDialogs;
    static inline engine::Handle<DialogComponent> running;
    float previousZoom = 0.0f;
};

}  // namespace canopy
