#include "game/debug/DebugDialogSkipper.h"

#include <vector>

#include "engine/runtime/Runtime.h"
#include "game/core/RoutineHost.h"
#include "game/dialogs/DialogScreen.h"
#include "game/dialogs/DialogState.h"
#include "game/dialogs/TriggerDialogComponent.h"
#include "game/states/DefaultState.h"
#include "game/states/GameFSM.h"
#include "game/views/fog/FogView.h"

namespace canopy {
namespace {

bool DialogShowing() {
    DialogScreen* screen = DialogScreen::Existing();
    return screen && screen->IsShowing();
}

}  // namespace

void DebugDialogSkipper::Start() { RoutineHost::Start(Run()); }

void DebugDialogSkipper::SkipShownLine() {
    if (DialogShowing()) DialogScreen::Existing()->Skip();
}

engine::Routine DebugDialogSkipper::Run() {
    while (DialogShowing()) {
        co_await engine::NextFrame{};
        SkipShownLine();
        co_await engine::NextFrame{};
    }
    // Copied: a trigger may add or remove triggers.
    const std::vector<TriggerDialogComponent*> triggers = TriggerDialogComponent::Instances;
    for (TriggerDialogComponent* trigger : triggers) trigger->Trigger();
    for (FogView* fog : engine::Runtime::Current().FindObjectsOfType<FogView>()) fog->ForceTrigger();
    if (GameFSM* machine = GameFSM::Instance()) machine->GotoState<DefaultState>();
    while (DialogState::HasQueuedDialogs()) {
        co_await engine::NextFrame{};
        SkipShownLine();
        co_await engine::NextFrame{};
    }
}

}  // namespace canopy
