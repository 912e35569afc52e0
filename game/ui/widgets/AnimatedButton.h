#pragma once
// The one button of the game's interface. It squashes its visual on press,
// plays a short click bounce on release and raises OnClick only after the
// bounce, holding the global input lock meanwhile so no other button reacts;
// it refuses all input while anything else holds the lock (unless told to
// ignore it). It sits on an engine button (AnimatedButtonMediator) made on
// its own object when it is created.
//
// A normal click reaches OnClick about 0.12 s after the release. Every path
// that ends the bounce early (a new press, an exit, a new click, the
// button's end) releases the lock at once and raises nothing.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/Signal.h"
#include "game/ui/widgets/AnimatedWidget.h"

namespace canopy {

class AnimatedButtonMediator;

class AnimatedButton : public engine::Component, public IAnimatingWidget {
public:
    static constexpr float PRESS_SCALE = 0.85f;
    static constexpr float PRESS_DURATION = 0.1f;
    static constexpr float RELEASE_DURATION = 0.2f;
    static constexpr float CLICK_SCALE = 0.8f;
    static constexpr float CLICK_IN_DURATION = 0.02f;
    static constexpr float CLICK_OUT_DURATION = 0.1f;

    // events
    Signal<> OnDown;
    Signal<> OnRelease;
    Signal<> OnClickDirect;
    Signal<> OnClick;
    Signal<AnimatedButton*> OnClickReferenced;

    // authored
    bool isInteractable = true;
    std::string soundpathClick;
    engine::Handle<engine::SceneObject> visualOverride;
    bool animate = true;
    bool animateWithoutListeners = false;
    bool IgnoreOtherAnimatedWidgets = false;
    bool IgnoreClickDelay = false;

    engine::SceneObject& Visual() const;
    void SetVisual(engine::SceneObject* visual) { visualOverride = visual; }
    bool Animate() const { return animate; }
    void SetAnimate(bool value) { animate = value; }
    bool IsInteractable() const;
    void SetIsInteractable(bool value);
    AnimatedButtonMediator* Mediator() const { return mediator.Get(); }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

protected:
    // The creation step: the mediator and the subscriptions to it.
    void Awake() override;
    void OnDestroy() override;

private:
    bool Locked() const;
    bool HasClickListeners(bool countRelease) const;
    void KillVisualTweens();
    void ScaleVisual(float scale, float duration);
    void HandleDown();
    void HandleExit();
    void HandleClick();
    void RaiseClick();

    engine::Handle<AnimatedButtonMediator> mediator;
};

}  // namespace canopy
