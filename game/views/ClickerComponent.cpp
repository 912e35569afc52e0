/*
 * Subscribes to four gesture kinds on enabling and gives the subscriptions back on disabling. Each
 * handler drops gestures that picked something outside this object's tree and dispatches the
 * matching signals for the rest.
 */
#include "game/views/ClickerComponent.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace canopy {

bool ClickerComponent::Concerns(const engine::Gesture& gesture) const {
    const engine::SceneObject* picked = gesture.PickedObject();
    // A gesture over empty space has no picked object and concerns nobody.
    if (!picked) return false;
    return picked == &GetSceneObject() || picked->IsChildOf(GetSceneObject());
}

void ClickerComponent::OnEnable() {
    // The recognizer is kept so that OnDisable unsubscribes from the same one that issued the ids.
    recognizer = &GetRuntime().Gestures();
    using engine::GestureKind;
    subscriptions[0] = recognizer->Subscribe(GestureKind::SimpleTap, [this](const engine::Gesture& g) { OnTap(g); });
    subscriptions[1] = recognizer->Subscribe(GestureKind::DoubleTap, [this](const engine::Gesture& g) { OnTap(g); });
    subscriptions[2] =
        recognizer->Subscribe(GestureKind::TouchDown, [this](const engine::Gesture& g) { OnTouchDown(g); });
    subscriptions[3] = recognizer->Subscribe(GestureKind::LongTap, [this](const engine::Gesture& g) { OnLongTap(g); });
}

void ClickerComponent::OnDisable() {
    // A null recognizer means nothing is subscribed, so a repeated call does nothing.
    if (!recognizer) return;
    for (auto& id : subscriptions) {
        recognizer->Unsubscribe(id);
        id = 0;
    }
    recognizer = nullptr;
}

void ClickerComponent::OnTap(const engine::Gesture& gesture) {
    if (!Concerns(gesture)) return;
    ClickSignal.Dispatch();
    ClickWithCallbackSignal.Dispatch(gesture);
}

void ClickerComponent::OnTouchDown(const engine::Gesture& gesture) {
    if (Concerns(gesture)) TouchDownSignal.Dispatch();
}

void ClickerComponent::OnLongTap(const engine::Gesture& gesture) {
    if (Concerns(gesture)) LongClickSignal.Dispatch();
}

}  // namespace canopy
