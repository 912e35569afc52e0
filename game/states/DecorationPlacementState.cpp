/*
 * Carries one decoration view on a placement ghost until the player confirms or cancels.
 * OnActivate resolves the decoration through Begin, then connects gestures and screen signals and
 * hands the view to the ghost; the handlers move the ghost only while Carrying holds. OnDone leads
 * to Place, directly for a move or through the purchase for a new decoration, while OnCancel and
 * OnDeactivate go through PutBack. Clear drops the record and the view handle, after which
 * Carrying is false and PutBack does nothing, so a finished placement is not undone on the way
 * out.
 */
#include "game/states/DecorationPlacementState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/EventBus.h"
#include "game/core/RoutineHost.h"
#include "game/dialogs/DialogComponent.h"
#include "game/save/Serialization.h"
#include "game/services/Analytics.h"
#include "game/services/AudioMiddleware.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DecorationPurchase.h"
#include "game/states/DecorationState.h"
#include "game/states/DefaultState.h"
#include "game/ui/screens/DecorationPlacementScreen.h"
#include "game/views/DecorationPlacementView.h"
#include "game/views/DecorationView.h"
#include "game/views/WorldView.h"
#include "game/views/camera/CameraView.h"
#include "game/world/Decoration.h"
#include "game/world/DecorationType.h"
#include "game/world/World.h"

namespace canopy {

namespace {

constexpr const char* OPEN_SOUND = "event:/UI/ui_generic_popup";
constexpr const char* GRAB_SOUND = "event:/SFX/Feedback/sfx_harvest_fruit";
constexpr int ROTATE_STEP = 45;

void SetDragging(bool on) {
    if (CameraView::Exists()) CameraView::Instance()->EnableDragging = on;
}

engine::SceneObject* WorldRoot() { return WorldView::Exists() ? &WorldView::Instance()->GetSceneObject() : nullptr; }

// True for the ghost itself and for objects beneath it, so a drag may begin on any part of it.
bool IsOn(const engine::Gesture& gesture, const engine::SceneObject& ghost) {
    const engine::SceneObject* picked = gesture.PickedObject();
    return picked && (picked == &ghost || picked->IsChildOf(ghost));
}

}  // namespace

void DecorationPlacementState::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "placementViewPrefab", placementViewPrefab);
}

void DecorationPlacementState::OnActivate() {
    if (!Begin()) {
        engine::Log::Error("DecorationPlacementState: nothing to place");
        // Begin can fail after it has already set the record, for instance when no view could be
        // made, so both members are emptied before the switch.
        Clear();
        GetFSM()->GotoState<DefaultState>();
        return;
    }
    ListenToGestures();
    if (DecorationPlacementScreen* screen = DecorationPlacementScreen::Instance()) {
        screen->Show();
        screen->Setup(*decoration, isNew);
        screenSignals += screen->DoneClickedSignal.Connect(this, &DecorationPlacementState::OnDone);
        screenSignals += screen->CancelClickedSignal.Connect(this, &DecorationPlacementState::OnCancel);
        screenSignals += screen->RotateClickedSignal.Connect(this, &DecorationPlacementState::OnRotate);
    }
    ShowGhost(*decorationView.Get());
    AudioMiddleware::PlayOneShot(OPEN_SOUND, engine::Vector3(0.0f));
}

// Turns the parameters into a record and its view. A new decoration gets a fresh record that the
// world does not list yet; a move takes over the shared pointer from the world's list. False means
// there is no world, no usable parameter or no view.
bool DecorationPlacementState::Begin() {
    isNew = Data.HasParameterAtIndex(0) && Data.Get<bool>(0);
    const auto& world = World::Instance();
    if (!world || !Data.HasParameterAtIndex(1)) return false;
    if (isNew) {
        const auto* type = Data.Get<const DecorationType*>(1);
        if (!type) return false;
        decoration = std::make_shared<Decoration>(type);
        decorationView = DecorationState::CreateView(*decoration);
    } else {
        const auto* record = Data.Get<Decoration*>(1);
        // Only addresses are compared, so a record that has left the world's list is rejected
        // without being read.
        const auto found = std::find_if(world->Decorations.begin(), world->Decorations.end(),
                                        [record](const auto& placed) { return placed.get() == record; });
        if (found == world->Decorations.end()) return false;
        decoration = *found;
        decorationView = DecorationView::FindView(record);
    }
    return decorationView.Get() != nullptr;
}

void DecorationPlacementState::ListenToGestures() {
    engine::GestureRecognizer& gestures = GetRuntime().Gestures();
    using engine::GestureKind;
    const auto tap = [this](const engine::Gesture& g) { OnTap(g); };
    listeners[0] = gestures.Subscribe(GestureKind::SimpleTap, tap);
    // Both kinds share one handler, so two quick taps recognised as a double tap still move the
    // ghost.
    listeners[1] = gestures.Subscribe(GestureKind::DoubleTap, tap);
    listeners[2] = gestures.Subscribe(GestureKind::DragStart, [this](const engine::Gesture& g) { OnDragStart(g); });
    listeners[3] = gestures.Subscribe(GestureKind::Drag, [this](const engine::Gesture& g) { OnDrag(g); });
    listeners[4] = gestures.Subscribe(GestureKind::DragEnd, [this](const engine::Gesture& g) { OnDragEnd(g); });
}

void DecorationPlacementState::StopListening() {
    for (auto& id : listeners) {
        // Zero marks an empty slot, which makes this callable before any subscription, as after a
        // failed Begin, and more than once.
        if (id != 0) GetRuntime().Gestures().Unsubscribe(id);
        id = 0;
    }
}

void DecorationPlacementState::ShowGhost(DecorationView& view) {
    // The ghost is instantiated on first use and kept for later placements, since OnDeactivate
    // only switches it off. It is made anew only when the handle has become empty.
    if (!placementView.Get()) {
        engine::SceneObject* made = GetRuntime().Templates().Instantiate(placementViewPrefab, WorldRoot());
        if (made) placementView = made->GetComponent<DecorationPlacementView>();
    }
    DecorationPlacementView* ghost = placementView.Get();
    if (!ghost) {
        engine::Log::Error("DecorationPlacementState: no placement ghost at '" + placementViewPrefab + "'");
        return;
    }
    engine::SceneObject& object = ghost->GetSceneObject();
    // The reused ghost may still be turned from an earlier placement, so a new decoration starts
    // from the identity. A move takes its view's pose instead, before Setup hands the view over,
    // so that it is picked up where it stands.
    object.SetWorldRotation(engine::IdentityRotation());
    if (!isNew) {
        object.SetWorldPosition(view.GetSceneObject().WorldPosition());
        object.SetWorldRotation(view.GetSceneObject().WorldRotation());
    }
    object.SetActive(true);
    ghost->Setup(view);
    if (isNew) {
        const engine::Camera* camera = GetRuntime().Rendering().MainCamera();
        const float width = camera ? camera->PixelWidth() : 0.0f;
        const float height = camera ? camera->PixelHeight() : 0.0f;
        // A new decoration starts at the middle of the screen, in whole pixels: a width of 1125
        // gives 562. Without a main camera the position is 0, 0.
        ghost->SetPosition(engine::Vector2(static_cast<float>(static_cast<int>(width) / 2),
                                           static_cast<float>(static_cast<int>(height) / 2)));
    } else {
        // A move skips SetPosition, so the check of its spot is requested here.
        ghost->Validate(true);
    }
}

void DecorationPlacementState::OnActiveUpdate() {
    // Asked on each update because drags, taps and turns can all change whether the spot is valid.
    if (DecorationPlacementScreen* screen = DecorationPlacementScreen::Existing())
        screen->SetPlaceButtonInteractable(Carrying() && placementView.Get()->IsValid());
}

bool DecorationPlacementState::Carrying() const {
    const DecorationPlacementView* ghost = placementView.Get();
    // The guard shared by the handlers. The separate test that something is carried matters
    // because two null pointers compare equal: an empty ghost and a vanished view would otherwise
    // pass as a match.
    return IsActiveState() && ghost && ghost->Carried() && ghost->Carried() == decorationView.Get();
}

void DecorationPlacementState::OnTap(const engine::Gesture& gesture) {
    if (gesture.overUI || !Carrying()) return;
    placementView.Get()->SetPosition(gesture.position);
    placementView.Get()->Drop();
}

void DecorationPlacementState::OnDragStart(const engine::Gesture& gesture) {
    // A drag that starts beside the ghost is left to the camera. Only one that starts on it sets
    // draggingGhost, on which OnDrag and OnDragEnd depend.
    if (gesture.overUI || !Carrying() || !IsOn(gesture, placementView.Get()->GetSceneObject())) return;
    draggingGhost = true;
    SetDragging(false);
    AudioMiddleware::PlayOneShot(GRAB_SOUND, engine::Vector3(0.0f));
}

void DecorationPlacementState::OnDrag(const engine::Gesture& gesture) {
    if (draggingGhost && Carrying()) placementView.Get()->SetPosition(gesture.position);
}

void DecorationPlacementState::OnDragEnd(const engine::Gesture&) {
    // Comes before the checks, so camera dragging returns even if the decoration stopped being
    // carried during the drag.
    SetDragging(true);
    const bool wasOnGhost = draggingGhost;
    draggingGhost = false;
    if (wasOnGhost && Carrying()) placementView.Get()->Drop();
}

void DecorationPlacementState::OnRotate() {
    if (Carrying()) placementView.Get()->Rotate(ROTATE_STEP);
}

void DecorationPlacementState::OnDone() {
    if (!Carrying()) return;
    DecorationPlacementView* ghost = placementView.Get();
    // A bounce or a turn still running would otherwise end up in the save.
    ghost->CompleteTweens();
    // Asked only after the tweens are complete, so the answer concerns the final pose. An invalid
    // spot leaves the state as it is, and the player can go on moving the ghost.
    if (!ghost->IsValid()) return;
    if (!isNew) return Place();
    // The callback runs before Buy returns when the price is held, and otherwise after the popup's
    // purchase, which is why Place begins with its own Carrying check.
    DecorationPurchase::Buy(*decoration->Type, ghost->GetSceneObject().WorldPosition(), [this] { Place(); });
}

void DecorationPlacementState::Place() {
    if (!Carrying()) return;
    DecorationPlacementView* ghost = placementView.Get();
    ghost->CompleteTweens();
    DecorationView* view = decorationView.Get();
    engine::SceneObject& object = view->GetSceneObject();
    ghost->Release();
    object.SetParent(WorldRoot(), true);
    DecorationView::SetLayerOfTree(object, DecorationView::DECORATION_LAYER);
    // Read once the view hangs under the world again. PutBack restores a cancelled move from these
    // two fields, so they must not be written while the decoration is still being dragged.
    decoration->WorldPosition = object.WorldPosition();
    decoration->Rotation = object.WorldRotation();
    const std::shared_ptr<Decoration> placed = decoration;
    // A moved decoration is in the list already and would appear twice. A new one joins before the
    // signal and the save, so that both find it there.
    if (isNew) World::Instance()->Decorations.push_back(placed);
    EventBus::DecorationPlacedSignal.Dispatch(placed.get());
    Serialization::Save();
    if (!isNew) {
        Clear();
        GetFSM()->GotoState<DefaultState>();
        return;
    }
    Analytics::Service().DispatchDecorationBought(placed->Type, placed->WorldPosition);
    view->EnableCharacterSpots();
    // The kind's own line waits in the dialog queue until the player is back
    // in the world; the catalogue comes back first.
    if (DialogComponent* dialog = view->PlacementDialog()) dialog->Trigger();
    ghost->GetSceneObject().SetActive(false);
    if (DecorationPlacementScreen* screen = DecorationPlacementScreen::Existing()) screen->Hide();
    // From here on Carrying is false, so taps, drags and the screen's buttons have no effect on
    // the ghost during the delay.
    Clear();
    RoutineHost::Delay(
        RETURN_DELAY, [this] {
            // The state remains active through the half second; if it was left meanwhile, the
            // catalogue must not replace whatever came next.
            if (IsActiveState()) GetFSM()->GotoState<DecorationState>();
        },
        true, true);
}

void DecorationPlacementState::OnCancel() {
    if (!Carrying()) return;
    const bool wasNew = isNew;
    PutBack();
    // Empties the view handle, so the PutBack in OnDeactivate finds nothing to act on during the
    // switch below.
    Clear();
    if (wasNew)
        GetFSM()->GotoState<DecorationState>();
    else
        GetFSM()->GotoState<DefaultState>();
}

// Undoes the carrying: a new decoration's view is destroyed, and a moved one returns to the pose
// in its record. It acts only if the ghost holds this state's view, so a call after Clear has no
// effect.
void DecorationPlacementState::PutBack() {
    DecorationPlacementView* ghost = placementView.Get();
    DecorationView* view = decorationView.Get();
    if (!ghost || !view || ghost->Carried() != view) return;
    ghost->CompleteTweens();
    ghost->Release();
    engine::SceneObject& object = view->GetSceneObject();
    if (isNew) {
        // Never stored, so nothing else knows it.
        engine::SceneObject::Destroy(&object);
        return;
    }
    object.SetParent(WorldRoot(), false);
    object.SetWorldPosition(decoration->WorldPosition);
    object.SetWorldRotation(decoration->Rotation);
    DecorationView::SetLayerOfTree(object, DecorationView::DECORATION_LAYER);
}

void DecorationPlacementState::Clear() {
    decoration.reset();
    decorationView = nullptr;
}

void DecorationPlacementState::OnDeactivate() {
    // Left some other way with the decoration still carried: it goes back.
    PutBack();
    StopListening();
    screenSignals.Reset();
    if (DecorationPlacementScreen* screen = DecorationPlacementScreen::Existing()) screen->Hide();
    if (DecorationPlacementView* ghost = placementView.Get()) ghost->GetSceneObject().SetActive(false);
    // When the state is left in the middle of a drag, its DragEnd handler is already unsubscribed,
    // so camera dragging has to be given back here.
    if (draggingGhost) SetDragging(true);
    draggingGhost = false;
}

}  // namespace canopy
