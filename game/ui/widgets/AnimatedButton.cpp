/*
 * Turns the mediator's down, exit and click events into scaling, a sound and the button's own
 * signals. An animated click runs two tweens, in and back out, and is raised when the second
 * completes. Meanwhile the button is registered as animating, which locks the buttons that do not
 * ignore other animated widgets. Every way the bounce can end must remove that registration, or
 * those buttons would stay locked.
 */
#include "game/ui/widgets/AnimatedButton.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "game/core/SceneObjectHelper.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/widgets/AnimatedButtonMediator.h"

namespace canopy {

engine::SceneObject& AnimatedButton::Visual() const {
    if (engine::SceneObject* visual = visualOverride.Get()) return *visual;
    return GetSceneObject();
}

// The mediator's state counts once it exists; until then the field does, and Awake hands its value
// over.
bool AnimatedButton::IsInteractable() const {
    if (const AnimatedButtonMediator* m = mediator.Get()) return m->InteractableSelf();
    return isInteractable;
}

void AnimatedButton::SetIsInteractable(bool value) {
    isInteractable = value;
    if (AnimatedButtonMediator* m = mediator.Get()) m->SetInteractable(value);
}

void AnimatedButton::Awake() {
    AnimatedButtonMediator* m = SceneObjectHelper::GetOrCreateComponent<AnimatedButtonMediator>(&GetSceneObject());
    mediator = m;
    m->OnClick.Add([this] { HandleClick(); });
    m->OnDown.Add([this] { HandleDown(); });
    m->OnExit.Add([this] { HandleExit(); });
    m->SetInteractable(isInteractable);
}

// A button destroyed in the middle of its bounce must give up its registration as well.
void AnimatedButton::OnDestroy() {
    KillVisualTweens();
    AnimatedWidget::RemoveAnimating(this);
}

bool AnimatedButton::Locked() const { return AnimatedWidget::IsAnimating() && !IgnoreOtherAnimatedWidgets; }

// A press does not count OnRelease listeners but a click does. A button with only those skips the
// press scaling, yet still plays its sound and bounce on the click.
bool AnimatedButton::HasClickListeners(bool countRelease) const {
    return OnClick.ListenerCount() > 0 || OnClickReferenced.ListenerCount() > 0 || OnClickDirect.ListenerCount() > 0 ||
           (countRelease && OnRelease.ListenerCount() > 0);
}

void AnimatedButton::KillVisualTweens() {
    if (!IsAlive()) return;
    engine::SceneObject& visual = Visual();
    // The visual can be another object than the button's own, so it is checked for itself.
    if (visual.IsAlive()) GetRuntime().Tweens().KillTweensOf(visual);
}

void AnimatedButton::ScaleVisual(float scale, float duration) {
    KillVisualTweens();
    GetRuntime().Tweens().Scale(&Visual(), scale, duration);
}

void AnimatedButton::HandleDown() {
    if (Locked()) return;
    // Sent on the press, before the listener check and without waiting for the release.
    OnClickDirect.Dispatch();
    if (!HasClickListeners(false) && !animateWithoutListeners) return;
    OnDown.Dispatch();
    if (animate) ScaleVisual(PRESS_SCALE, PRESS_DURATION);
}

void AnimatedButton::HandleExit() {
    if (Locked() || !animate) return;
    ScaleVisual(1.0f, RELEASE_DURATION);
}

void AnimatedButton::RaiseClick() {
    OnClick.Dispatch();
    OnClickReferenced.Dispatch(this);
}

void AnimatedButton::HandleClick() {
    if (Locked()) return;
    OnRelease.Dispatch();
    if (!HasClickListeners(true) && !animateWithoutListeners) return;
    if (!soundpathClick.empty()) AudioMiddleware::PlayOneShot(soundpathClick, engine::Vector3(0.0f));
    if (!animate) return RaiseClick();
    if (IgnoreClickDelay) {
        // The click is raised at once and the button is never registered as animating, so this
        // path locks nothing.
        RaiseClick();
        if (animate) ScaleVisual(1.0f, RELEASE_DURATION);
        return;
    }
    // Must precede AddAnimating: killing an earlier bounce runs its kill callback, which removes
    // this button's registration and would take a new one with it. IgnoreOtherAnimatedWidgets
    // makes this possible by letting a click in during a bounce.
    KillVisualTweens();
    AnimatedWidget::AddAnimating(this);
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::SceneObject* visual = &Visual();
    engine::Handle<AnimatedButton> self(this);
    // The lock goes with the bounce however it ends; only a finished bounce clicks.
    auto downDone = std::make_shared<bool>(false);
    tweens.Scale(visual, CLICK_SCALE, CLICK_IN_DURATION)
        .SetEase(engine::Ease::OutExpo)
        .OnComplete([self, visual, downDone] {
            AnimatedButton* button = self.Get();
            if (!button) return;
            *downDone = true;
            button->GetRuntime()
                .Tweens()
                .Scale(visual, 1.0f, CLICK_OUT_DURATION)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([self] {
                    if (AnimatedButton* b = self.Get()) {
                        // The registration goes before the click is raised, so listeners do not
                        // run under this button's own lock.
                        AnimatedWidget::RemoveAnimating(b);
                        b->RaiseClick();
                    }
                })
                .OnKill([self] {
                    if (AnimatedButton* b = self.Get()) AnimatedWidget::RemoveAnimating(b);
                });
        })
        .OnKill([self, downDone] {
            // If the first tween is killed early, downDone is still false and the registration
            // ends here. Once it has completed, downDone is true and the second tween's callbacks
            // take over.
            if (AnimatedButton* b = self.Get(); b && !*downDone) AnimatedWidget::RemoveAnimating(b);
        });
}

void AnimatedButton::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "isInteractable", isInteractable);
    context.Read(fields, "soundpathClick", soundpathClick);
    context.ReferenceObject(fields, "visualOverride", visualOverride);
    context.Read(fields, "animate", animate);
    context.Read(fields, "animateWithoutListeners", animateWithoutListeners);
    context.Read(fields, "IgnoreOtherAnimatedWidgets", IgnoreOtherAnimatedWidgets);
    context.Read(fields, "IgnoreClickDelay", IgnoreClickDelay);
}

}  // namespace canopy
