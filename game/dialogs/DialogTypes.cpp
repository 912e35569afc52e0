/*
 * Registers the dialog classes with the runtime's component registry under the names that scene
 * and resource files use, and connects DialogState to the dialog screen. RegisterDialogTypes is
 * the entry point: it registers the components, partly through RegisterBehaviourTypes, and
 * installs the two static hooks. When a dialog runs later, DialogState calls those hooks, which
 * look up the screen at that moment.
 */
#include "game/dialogs/DialogTypes.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/dialogs/DialogBubble.h"
#include "game/dialogs/DialogScreen.h"
#include "game/dialogs/DialogComponent.h"
#include "game/dialogs/DialogEntryComponent.h"
#include "game/dialogs/DialogRaftBehaviour.h"
#include "game/dialogs/DialogState.h"
#include "game/dialogs/DialogCharacterMovementBehaviourComponent.h"
#include "game/dialogs/DialogCharacterTeleportToSpotBehaviour.h"
#include "game/dialogs/DialogSpawnCharacterBehaviourComponent.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/dialogs/behaviours/DialogAnimalOrderBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogCameraBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogCameraShakeBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogNotificationAlertBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogProgressionKeyBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogProgressionKeyOnNoPlantableSpotBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogProgressionKeysBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogRemoveItemsBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogSpawnItemsBehaviourComponent.h"
#include "game/dialogs/behaviours/DialogStartDelayBehaviourComponent.h"

namespace canopy {

namespace {

// The template argument picks the class and the string is the name that files refer to, so a new
// behaviour needs its own line here, and changing a string breaks the files that still use the old
// one.
void RegisterBehaviourTypes(engine::ComponentRegistry& components) {
    components.Register<DialogAnimalOrderBehaviourComponent>("DialogAnimalOrderBehaviourComponent");
    components.Register<DialogCameraBehaviourComponent>("DialogCameraBehaviourComponent");
    components.Register<DialogCameraShakeBehaviourComponent>("DialogCameraShakeBehaviourComponent");
    components.Register<DialogNotificationAlertBehaviourComponent>("DialogNotificationAlertBehaviourComponent");
    components.Register<DialogProgressionKeyBehaviourComponent>("DialogProgressionKeyBehaviourComponent");
    components.Register<DialogProgressionKeyOnNoPlantableSpotBehaviourComponent>(
        "DialogProgressionKeyOnNoPlantableSpotBehaviourComponent");
    components.Register<DialogProgressionKeysBehaviourComponent>("DialogProgressionKeysBehaviourComponent");
    components.Register<DialogRemoveItemsBehaviourComponent>("DialogRemoveItemsBehaviourComponent");
    components.Register<DialogSpawnItemsBehaviourComponent>("DialogSpawnItemsBehaviourComponent");
    components.Register<DialogStartDelayBehaviourComponent>("DialogStartDelayBehaviourComponent");
}

// The dialog state runs its dialogs on the dialog screen of the loaded
// scenes; without one, a dialog is logged and completes at once.
void ShowDialogsOnTheScreen() {
    DialogState::ShowDialog = [](IDialog* dialog, DialogState::Completed completed) {
        // Looked up on each call and not captured, because the screen belongs to the loaded scenes
        // and may differ from one dialog to the next.
        DialogScreen* screen = DialogScreen::Existing();
        if (!screen) {
            engine::Log::Warning("DialogState: no dialog screen in the loaded scenes; the dialog completes unseen");
            // Without this call DialogState would wait for a callback that nobody makes, with
            // saving still blocked and camera dragging off.
            completed(dialog);
            return;
        }
        // From here the screen holds the callback, and the dialog counts as completed when the
        // screen calls it.
        screen->ShowDialog(dialog, std::move(completed));
    };
    DialogState::HideDialog = [] {
        // DialogState hides whenever it is left, also after an empty slot or an unseen dialog, so
        // a missing screen is normal here and is not logged.
        if (DialogScreen* screen = DialogScreen::Existing()) screen->Hide();
    };
}

}  // namespace

void RegisterDialogTypes(engine::Runtime& runtime) {
    engine::ComponentRegistry& components = runtime.Components();
    components.Register<DialogComponent>("DialogComponent");
    components.Register<TriggerDialogComponent>("TriggerDialogComponent");
    components.Register<DialogScreen>("DialogScreen");
    components.Register<DialogBubble>("DialogBubble");
    RegisterBehaviourTypes(components);
    components.Register<DialogEntryComponent>("DialogEntryComponent");
    components.Register<DialogRaftBehaviour>("DialogRaftBehaviour");
    components.Register<DialogState>("DialogState");
    // Once this has run both hooks are set, so a missing screen is handled by the lambda above and
    // no longer by DialogState's own check for an unset ShowDialog.
    ShowDialogsOnTheScreen();
    components.Register<DialogCharacterMovementBehaviourComponent>("DialogCharacterMovementBehaviourComponent");
    components.Register<DialogCharacterTeleportToSpotBehaviour>("DialogCharacterTeleportToSpotBehaviour");
    components.Register<DialogSpawnCharacterBehaviourComponent>("DialogSpawnCharacterBehaviourComponent");
}

}  // namespace canopy
