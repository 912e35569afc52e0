/*
 * Runs the decoration catalogue: activation shows its screens, connects two signals and stops
 * camera dragging, and deactivation reverses this. An available type picked there is passed to
 * DecorationPlacementState with true, marking it as new. CreateView is static and independent of
 * the active state; it turns a decoration record into a linked view.
 */
#include "game/states/DecorationState.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DecorationPlacementState.h"
#include "game/states/DefaultState.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/screens/DecorationScreen.h"
#include "game/views/DecorationView.h"
#include "game/views/WorldView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

void SetDragging(bool on) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = on;
}

template <class S> void SetShown(bool on) {
    // Does nothing when the screen does not exist, so deactivation can hide all three without
    // checking.
    if (S* screen = S::Existing()) on ? screen->Show() : screen->Hide();
}

}  // namespace

void DecorationState::OnActivate() {
    if (DecorationScreen* screen = DecorationScreen::Instance()) {
        screen->Show();
        screenSignals += screen->DecorationClickedSignal.Connect(this, &DecorationState::OnDecorationClicked);
        screenSignals += screen->CloseClickedSignal.Connect(this, &DecorationState::OnClose);
    }
    SetDragging(false);
    SetShown<HardCurrencyScreen>(true);
    SetShown<ExperienceScreen>(true);
}

void DecorationState::OnDeactivate() {
    SetShown<HardCurrencyScreen>(false);
    SetShown<ExperienceScreen>(false);
    SetShown<DecorationScreen>(false);
    screenSignals.Reset();
    SetDragging(true);
}

// Instantiates the type's prefab, sets the pose and links the record last, when a DecorationView
// is certain to be there; a prefab without one gets it added. Callers must handle null, which
// means the record has no type or the prefab could not be instantiated.
DecorationView* DecorationState::CreateView(Decoration& decoration) {
    if (!decoration.Type) return nullptr;
    engine::SceneObject* parent = WorldView::Exists() ? &WorldView::Instance()->GetSceneObject() : nullptr;
    engine::SceneObject* copy = engine::Runtime::Current().Templates().Instantiate(decoration.Type->Prefab, parent);
    if (!copy) return nullptr;
    copy->SetWorldPosition(decoration.WorldPosition);
    copy->SetWorldRotation(decoration.Rotation);
    auto* view = copy->GetComponent<DecorationView>();
    if (!view) view = copy->AddComponent<DecorationView>();
    view->LinkModel(&decoration);
    return view;
}

void DecorationState::OnDecorationClicked(const DecorationType* type) {
    // Availability is asked of the current world at the moment of the click. The price plays no
    // part here.
    if (!type || !World::Exists() || !type->IsAvailable(*World::Instance())) return;
    if (IsActiveState()) GetFSM()->GotoState<DecorationPlacementState>(true, type);
}

void DecorationState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
