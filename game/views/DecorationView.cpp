/*
 * Ties a decoration record to the view that shows it and turns touches on that view into events.
 * LinkModel enters the pair in a shared dictionary, FindView reads it, and OnDestroy takes it out
 * again. Start connects the clicker's signals and the camera's drag signal: a touch punches the
 * scale and announces a possible long press, a long press is announced unless the camera is being
 * dragged, and a drag ends the punch.
 */
#include "game/views/DecorationView.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventBus.h"
#include "game/core/SceneObjectHelper.h"
#include "game/creatures/CharacterSpotComponent.h"
#include "game/dialogs/DialogComponent.h"
#include "game/views/ClickerComponent.h"
#include "game/views/camera/CameraView.h"

namespace canopy {

namespace {

constexpr float PUNCH_SECONDS = 0.5f;
constexpr float PUNCH_DELAY = 0.1f;
constexpr int PUNCH_VIBRATO = 6;
constexpr float PUNCH_ELASTICITY = 0.5f;

}  // namespace

void DecorationView::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "placementDialog", placementDialog);
}

bool DecorationView::LinkModel(Decoration* record) {
    if (!record) return false;
    // The first view keeps the record: a second one is refused, while linking the same view again
    // succeeds.
    if (auto found = viewDictionary.find(record); found != viewDictionary.end() && found->second != this) {
        engine::Log::Error("DecorationView: the decoration already has a view");
        return false;
    }
    decoration = record;
    viewDictionary[record] = this;
    DisableCharacterSpots();
    return true;
}

DecorationView* DecorationView::FindView(const Decoration* record) {
    // LinkModel refuses null records, so looking up null finds no view.
    const auto found = viewDictionary.find(record);
    return found == viewDictionary.end() ? nullptr : found->second;
}

engine::BoxCollider* DecorationView::BoxCollider() {
    // Found on first use, and looked for again if the cached collider has been destroyed.
    if (!boxCollider.Get()) boxCollider = engine::Handle<engine::BoxCollider>(GetComponent<engine::BoxCollider>());
    return boxCollider.Get();
}

void DecorationView::SetLayerOfTree(engine::SceneObject& root, int layer) {
    SceneObjectHelper::SetLayerRecursively(root, layer);
}

void DecorationView::SetCharacterSpots(bool on) {
    std::vector<CharacterSpotComponent*> spots;
    // Inactive spots are included; otherwise those switched off here could not be found to be
    // switched on again.
    GetSceneObject().GetComponentsInChildren(spots, true);
    for (CharacterSpotComponent* spot : spots) spot->GetSceneObject().SetActive(on);
}

void DecorationView::Start() {
    auto* clicker = GetComponent<ClickerComponent>();
    // The clicker is added when the object has none, so authored decorations need not carry one.
    if (!clicker) clicker = GetSceneObject().AddComponent<ClickerComponent>();
    connections += clicker->LongClickSignal.Connect(this, &DecorationView::OnLongClick);
    connections += clicker->TouchDownSignal.Connect(this, &DecorationView::OnTouchDown);
    // The rig is looked for only here, so a view started before the rig exists does not hear
    // drags.
    if (CameraView::Exists()) connections += CameraView::Instance()->DraggedSignal.Connect(this, &DecorationView::OnCameraDragged);
}

void DecorationView::OnDestroy() {
    connections.Reset();
    if (decoration) {
        // Only this view's own entry is erased; a view that was refused by LinkModel must not
        // remove the other's.
        if (auto found = viewDictionary.find(decoration); found != viewDictionary.end() && found->second == this)
            viewDictionary.erase(found);
    }
    decoration = nullptr;
}

void DecorationView::CompleteTweens() { GetRuntime().Tweens().KillTweensOf(GetSceneObject(), true); }

void DecorationView::OnTouchDown() {
    // The last punch is brought to its end first, so quick touches do not start from a
    // half-punched scale and leave the view misshapen.
    CompleteTweens();
    GetRuntime()
        .Tweens()
        .PunchScale(&GetSceneObject(), engine::Vector3(0.1f, 0.3f, 0.1f), PUNCH_SECONDS, PUNCH_VIBRATO, PUNCH_ELASTICITY)
        .SetDelay(PUNCH_DELAY);
    // Sent on every touch down, before it is known whether the finger will stay;
    // DecorationLongClicked follows only for a long press without a camera drag.
    EventBus::DecorationStartLongClicked.Dispatch(this);
}

void DecorationView::OnLongClick() {
    // A finger held still while the world scrolls is part of the scroll.
    if (CameraView::Exists() && CameraView::Instance()->IsDragging) return;
    EventBus::DecorationLongClicked.Dispatch(this);
}

void DecorationView::OnCameraDragged() { CompleteTweens(); }

}  // namespace canopy
