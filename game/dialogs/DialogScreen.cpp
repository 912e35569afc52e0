/*
 * Walks a dialog from its first line to its last. ShowDialog stores the dialog and callback, and
 * ShowDialogEntry starts a routine that triggers the line's behaviours and then waits out a pause
 * or hands the line to a bubble. The bubble's completion signal sets canBeSkipped, which makes the
 * next Skip advance instead of finishing the text. When the index runs past the end,
 * CompleteDialog clears the state and calls back.
 */
#include "game/dialogs/DialogScreen.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Button.h"
#include "game/core/RoutineHost.h"
#include "game/dialogs/DialogBubble.h"
#include "game/dialogs/DialogPause.h"
#include "game/dialogs/IDialog.h"
#include "game/dialogs/IDialogEntry.h"
#include "game/dialogs/behaviours/DialogStartDelayBehaviourComponent.h"
#include "game/services/AudioMiddleware.h"

namespace canopy {

namespace {

DialogStartDelayBehaviourComponent* StartDelayOf(const IDialogEntry& entry) {
    // The first delay found is used; further ones on the same line have no effect.
    for (DialogBehaviourComponent* behaviour : entry.Behaviours())
        if (auto* delay = dynamic_cast<DialogStartDelayBehaviourComponent*>(behaviour)) return delay;
    return nullptr;
}

// Returns null for a missing dialog or an index out of range, so callers also use it as the test
// for the end of the dialog.
IDialogEntry* EntryAt(IDialog* dialog, int index) {
    if (!dialog || index < 0) return nullptr;
    const std::vector<IDialogEntry*> entries = dialog->Entries();
    return static_cast<std::size_t>(index) < entries.size() ? entries[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

void DialogScreen::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "soundpathShowScreen", soundpathShowScreen);
    context.Read(fields, "soundpathClick", soundpathClick);
    context.ReadColor(fields, "standardBackgroundColor", standardBackgroundColor);
    context.Read(fields, "defaultCharacterWaitDuration", defaultCharacterWaitDuration);
    // Without the field, the groups already held stay as they are.
    if (!context.Has(fields, "characterGroups")) return;
    context.Records(fields, "characterGroups", "a list of groups", "a group", characterGroups,
                    [&](const nlohmann::json& record, const std::string&, CharacterGroup& group) {
                        context.Read(record, "Characters", group.Characters);
                        context.Read(record, "WaitDuration", group.WaitDuration);
                    });
}

void DialogScreen::BindNodes(engine::UiBinder& bind) {
    backgroundButton = bind.Get<engine::Button>("Background");
    leftDialogBubble = bind.Get<DialogBubble>("LeftBubble");
    rightDialogBubble = bind.Get<DialogBubble>("RightBubble");
}

void DialogScreen::Awake() {
    AbstractScreen<DialogScreen>::Awake();
    for (DialogBubble* bubble : {leftDialogBubble.Get(), rightDialogBubble.Get()}) {
        if (!bubble) continue;
        // Setup copies these values, so changing the screen's fields afterwards doesn't reach the
        // bubbles.
        bubble->Setup(defaultCharacterWaitDuration, characterGroups, standardBackgroundColor);
        bubbleConnections += bubble->DialogEntryCompletedSignal.Connect(this, &DialogScreen::OnDialogEntryCompleted);
        bubble->GetSceneObject().SetActive(false);
    }
    if (engine::Button* button = backgroundButton.Get()) backgroundClick = button->onClick.Connect([this] { Skip(); });
}

void DialogScreen::OnDestroy() {
    // The routine runs on the host rather than on this object, so it has to be stopped explicitly.
    RoutineHost::Stop(dialogRoutine);
    backgroundClick.Reset();
    bubbleConnections.Reset();
    AbstractScreen<DialogScreen>::OnDestroy();
}

void DialogScreen::OnShow() {
    GetSceneObject().SetActive(true);
    AudioMiddleware::PlayOneShot(soundpathShowScreen, engine::Vector3(0.0f));
}

void DialogScreen::OnHide() { GetSceneObject().SetActive(false); }

// With an empty dialog the callback runs before this returns. A dialog still being shown is
// replaced, and its callback is dropped.
void DialogScreen::ShowDialog(IDialog* dialog, std::function<void(IDialog*)> onCompleted) {
    shownDialog = dialog;
    onDialogCompletedCallback = std::move(onCompleted);
    dialogEntryIndex = 0;
    Show();
    ShowDialogEntry(dialogEntryIndex, false);
}

void DialogScreen::Skip() {
    if (!shownDialog) return;
    if (canBeSkipped) {
        ShowNextEntry(false);
        return;
    }
    // Completing the bubble dispatches its signal, which sets canBeSkipped, so the following tap
    // moves on.
    if (DialogBubble* bubble = currentDialogBubble.Get()) bubble->CompleteDialogEntry();
}

void DialogScreen::ShowDialogEntry(int index, bool instant) {
    RoutineHost::Stop(dialogRoutine);
    // Without any line there is nothing to show: the dialog is done.
    if (!EntryAt(shownDialog, index)) {
        CompleteDialog();
        return;
    }
    dialogRoutine = RoutineHost::Start(DialogEntryRoutine(engine::Handle<DialogScreen>(this), index, instant));
}

void DialogScreen::ShowNextEntry(bool instant) {
    AudioMiddleware::PlayOneShot(soundpathClick, engine::Vector3(0.0f));
    // With three lines, going on from index 2 gives 3, which has no entry, so the dialog
    // completes.
    ++dialogEntryIndex;
    if (EntryAt(shownDialog, dialogEntryIndex)) ShowDialogEntry(dialogEntryIndex, instant);
    else CompleteDialog();
}

void DialogScreen::CompleteDialog() {
    // Taken out first: the callback runs once, and may show the next dialog.
    IDialog* dialog = std::exchange(shownDialog, nullptr);
    std::function<void(IDialog*)> callback = std::exchange(onDialogCompletedCallback, nullptr);
    // Reset before the callback, so that it can't overwrite the state of a dialog the callback
    // starts.
    canBeSkipped = false;
    if (callback) callback(dialog);
}

void DialogScreen::PresentEntry(IDialogEntry& entry) {
    // The previous bubble's signal sets canBeSkipped to true, so the flag is cleared after this
    // call and not before.
    if (DialogBubble* previous = currentDialogBubble.Get()) previous->CompleteDialogEntry();
    canBeSkipped = false;
    DialogBubble* side = entry.IsPortraitLeft() ? leftDialogBubble.Get() : rightDialogBubble.Get();
    DialogBubble* other = entry.IsPortraitLeft() ? rightDialogBubble.Get() : leftDialogBubble.Get();
    if (other) other->GetSceneObject().SetActive(false);
    currentDialogBubble = engine::Handle<DialogBubble>(side);
    // Comes last because a bubble that can't type completes at once and sets canBeSkipped again,
    // which has to stand.
    if (side) side->ShowDialogEntry(entry);
}

engine::Routine DialogScreen::DialogEntryRoutine(engine::Handle<DialogScreen> screen, int index, bool instant) {
    IDialogEntry* entry = EntryAt(screen.Get() ? screen.Get()->shownDialog : nullptr, index);
    if (!entry) co_return;
    entry->TriggerBehaviours();
    // The behaviours run outside code that may destroy the screen, so the handle is checked again
    // here and after each wait.
    if (!screen.Get()) co_return;
    screen.Get()->canBeSkipped = false;
    if (instant) {
        screen.Get()->canBeSkipped = true;
        screen.Get()->Skip();
        co_return;
    }
    if (const std::optional<float> pause = DialogPause::Of(*entry)) {
        screen.Get()->GetSceneObject().SetActive(false);
        co_await engine::WaitForSeconds{*pause};
        if (!screen.Get()) co_return;
        // The screen comes back before Skip, or the next line's bubble would be inactive in the
        // hierarchy and show its text without typing.
        screen.Get()->GetSceneObject().SetActive(true);
        // Set so that Skip goes on to the next line; otherwise it would complete the bubble of an
        // earlier one. Skip may stop or replace this very routine, so nothing follows it but the
        // return.
        screen.Get()->canBeSkipped = true;
        screen.Get()->Skip();
        co_return;
    }
    if (const DialogStartDelayBehaviourComponent* delay = StartDelayOf(*entry)) {
        // Copied before the wait, so the delay component isn't needed once the routine resumes.
        // The entry is still used afterwards, which is why the dialog has to stay alive.
        const float seconds = delay->Delay;
        screen.Get()->GetSceneObject().SetActive(false);
        co_await engine::WaitForSeconds{seconds};
        if (!screen.Get()) co_return;
        screen.Get()->GetSceneObject().SetActive(true);
    }
    screen.Get()->PresentEntry(*entry);
}

}  // namespace canopy
