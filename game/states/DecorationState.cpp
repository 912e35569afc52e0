#include "game/states/DecorationState.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/core/EventBus.h"
#include "game/save/Serialization.h"
#include "game/services/Analytics.h"
#include "game/states/AbstractFSM.h"
#include "game/states/DecorationPurchase.h"
#include "game/states/DefaultState.h"
#include "game/ui/hud/ExperienceScreen.h"
#include "game/ui/hud/HardCurrencyScreen.h"
#include "game/ui/screens/DecorationScreen.h"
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

engine::SceneObject* DecorationState::CreateView(const Decoration& decoration) {
    if (!decoration.Type) return nullptr;
    WorldView* worldView = WorldView::Exists() ? WorldView::Instance() : nullptr;
    engine::SceneObject* parent = worldView ? &worldView->GetSceneObject() : nullptr;
    // The view's own link to its record comes with the decoration views.
    engine::SceneObject* copy = engine::Runtime::Current().Templates().Instantiate(decoration.Type->Prefab, parent);
    if (!copy) return nullptr;
    copy->SetWorldPosition(decoration.WorldPosition);
    copy->SetWorldRotation(decoration.Rotation);
    return copy;
}

engine::Vector3 DecorationState::DropPoint() {
    return CameraView::Exists() ? CameraView::Instance()->LookAtPosition() : engine::Vector3(0.0f);
}

void DecorationState::OnDecorationClicked(const DecorationType* type) {
    if (!type || !World::Exists() || !type->IsAvailable(*World::Instance())) return;
    const engine::Vector3 position = DropPoint();
    DecorationPurchase::Buy(*type, position, [this, type, position] { OnBought(*type, position); });
}

void DecorationState::OnBought(const DecorationType& type, engine::Vector3 position) {
    // Until placement exists the bought decoration stands where the ghost
    // would start, so nothing paid for is lost; placement replaces this step.
    auto decoration = std::make_shared<Decoration>(&type, position, engine::IdentityRotation());
    World::Instance()->Decorations.push_back(decoration);
    CreateView(*decoration);
    EventBus::DecorationPlacedSignal.Dispatch(decoration.get());
    Analytics::Service().DispatchDecorationBought(&type, position);
    engine::Log::Info("DecorationState: bought " + type.Name() + "; placing it by hand comes with the placement state");
    Serialization::Save();
    if (IsActiveState()) GetFSM()->GotoState<DefaultState>();
}

void DecorationState::OnClose() {
    if (AbstractFSM* machine = GetFSM()) machine->GotoState<DefaultState>();
}

}  // namespace canopy
