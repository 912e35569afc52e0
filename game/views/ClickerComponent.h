#pragma once
// The tap relay of one scene object: turns the gestures the recognizer
// reports for this object (or an object below it) into signals. Any finger
// counts. It listens only while enabled.

#include "engine/input/Gesture.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/scene/Component.h"
#include "game/core/Signal.h"

namespace canopy {

class ClickerComponent : public engine::Component {
public:
    // A simple or a double tap: ClickSignal, then ClickWithCallbackSignal.
    Signal<> ClickSignal;
    Signal<engine::Gesture> ClickWithCallbackSignal;
    Signal<> LongClickSignal;
    Signal<> TouchDownSignal;

    // Whether the gesture's picked object is this object or lies below it.
    bool Concerns(const engine::Gesture& gesture) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(const engine::Gesture& gesture);
    void OnTouchDown(const engine::Gesture& gesture);
    void OnLongTap(const engine::Gesture& gesture);

    engine::GestureRecognizer* recognizer = nullptr;
    engine::GestureRecognizer::ListenerId subscriptions[4] = {0, 0, 0, 0};
};

}  // namespace canopy
