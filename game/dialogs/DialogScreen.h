#pragma once
// The dialog screen: one dialog, line by line, in a bubble at the left or
// the right of the screen over the lower part of the world. Each line's
// behaviours run before it shows; its text is typed out; a tap anywhere
// finishes the line, the next tap goes on, and after the last line the
// caller's callback runs, once. Lines without a speaker (or with a blank
// text) are pauses: the screen goes away for their seconds and comes back
// by itself (DialogPause). A line with a start delay hides the screen for
// the delay first. The screen does not hide itself when done: the caller
// hides it. The caller keeps the dialog alive until its callback has run.
//
// The line routine runs on the routine host, so that it lives on while the
// screen's object is switched off for a pause.
//
// Nodes: "Background" (a button over the whole screen), "LeftBubble" and
// "RightBubble" (DialogBubble). Authored fields: "soundpathShowScreen",
// "soundpathClick", "standardBackgroundColor", "defaultCharacterWaitDuration"
// and "characterGroups" (records of "Characters" and "WaitDuration").

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ConnectionGroup.h"
#include "engine/core/ScopedConnection.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/dialogs/DialogTypewriter.h"
#include "game/ui/screens/AbstractScreen.h"

namespace engine {
class Button;
}

namespace canopy {

class DialogBubble;
class IDialog;
class IDialogEntry;

class DialogScreen : public AbstractScreen<DialogScreen> {
public:
    using CharacterGroup = DialogCharacterGroup;

    std::string soundpathShowScreen;
    std::string soundpathClick;
    engine::Vector4 standardBackgroundColor{0.98f, 0.95f, 0.88f, 1.0f};
    float defaultCharacterWaitDuration = 0.025f;
    std::vector<CharacterGroup> characterGroups;

    void ShowDialog(IDialog* dialog, std::function<void(IDialog*)> onCompleted);
    // A tap: finishes the line being typed, else goes on.
    void Skip();

    bool CanBeSkipped() const { return canBeSkipped; }
    int DialogEntryIndex() const { return dialogEntryIndex; }
    IDialog* ShownDialog() const { return shownDialog; }
    DialogBubble* LeftBubble() const { return leftDialogBubble.Get(); }
    DialogBubble* RightBubble() const { return rightDialogBubble.Get(); }
    DialogBubble* CurrentBubble() const { return currentDialogBubble.Get(); }

    ScreenCategory GetScreenCategory() const override { return ScreenCategory::GENERAL; }
    std::string GetScreenName() const override { return "DIALOG"; }
    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    void BindNodes(engine::UiBinder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

private:
    void ShowDialogEntry(int index, bool instant);
    void ShowNextEntry(bool instant);
    void CompleteDialog();
    void OnDialogEntryCompleted() { canBeSkipped = true; }
    // One line: its behaviours, then a pause, or a delay and the line. It
    // holds the screen by handle, as it runs on the routine host.
    static engine::Routine DialogEntryRoutine(engine::Handle<DialogScreen> screen, int index, bool instant);
    // Switches to the line's bubble and shows the line there.
    void PresentEntry(IDialogEntry& entry);

    engine::Handle<DialogBubble> leftDialogBubble;
    engine::Handle<DialogBubble> rightDialogBubble;
    engine::Handle<DialogBubble> currentDialogBubble;
    engine::Handle<engine::Button> backgroundButton;
    engine::ScopedConnection backgroundClick;
    engine::ConnectionGroup bubbleConnections;

    IDialog* shownDialog = nullptr;
    std::function<void(IDialog*)> onDialogCompletedCallback;
    int dialogEntryIndex = 0;
    bool canBeSkipped = false;
    engine::RoutineHandle dialogRoutine;
};

}  // namespace canopy
