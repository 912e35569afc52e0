/*
 * Moves a target object between a recorded start pose and a hidden one, at once or by tweens. Show
 * and Hide share one path: record the start pose on first use, cancel the waiting show, the
 * running tweens and the input lock, then write the new pose or tween to it. A tweened show first
 * waits a frame, while a hide starts its tweens within the call. The start pose must be recorded
 * before a hidden pose is first written, because both poses are built from it.
 */
#include "game/ui/widgets/AnimatedWidget.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/RoutineHost.h"
#include "game/services/AudioMiddleware.h"
#include "game/ui/widgets/UIExtension.h"

namespace canopy {

// The object that is moved, scaled and faded: the override while its handle is live, else the
// widget's own object.
engine::SceneObject& AnimatedWidget::Target() const {
    if (engine::SceneObject* target = TargetOverride.Get()) return *target;
    return GetSceneObject();
}

// Reached from Start, Show and Hide, whichever runs first; later calls return at once. The flag is
// set before the work because the closing Hide calls back in here and would otherwise recurse
// without end.
void AnimatedWidget::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    engine::SceneObject& target = Target();
    startLocalPosition = target.localPosition;
    // The anchored position belongs to the widget's own object, even when TargetOverride sends the
    // rest of the pose elsewhere.
    if (const auto* own = GetComponent<engine::RectTransform>()) startAnchoredPosition = own->anchoredPosition;
    // An image wins over a canvas group, so at most one of the two handles is set and one
    // component carries the opacity.
    if (auto* image = target.GetComponent<engine::UiImage>()) {
        fadeImage = image;
        StartOpacity = image->color.a;
        startFill = image->fillAmount;
    } else if (auto* group = target.GetComponent<engine::CanvasGroup>()) {
        fadeCanvasGroup = group;
        StartOpacity = group->alpha;
    }
    if (auto* rect = target.GetComponent<engine::RectTransform>()) {
        sizeDeltaTransform = rect;
        startSizeDelta = rect->sizeDelta;
    }
    // Comes last, since it overwrites the values recorded above.
    if (ShowOnEnable) Hide(true);
}

void AnimatedWidget::Start() { Initialize(); }

void AnimatedWidget::StopShowWait() {
    RoutineHost::Stop(showFrameDelayRoutine);
    showFrameDelayRoutine = {};
}

void AnimatedWidget::KillTweens() {
    // Every tween of the widget is tied to its target.
    GetRuntime().Tweens().KillTweensOf(Target());
}

// An axis without a collapse flag returns its current size, so writing the result back leaves it
// alone. With a start size of (200, 50), a current size of (200, 80) and only HideAnchorSizeX set,
// this gives (200, 80) and HiddenSize gives (0, 80).
engine::Vector2 AnimatedWidget::ShownSize() const {
    const engine::RectTransform* rect = sizeDeltaTransform.Get();
    if (!rect) return engine::Vector2(0.0f);
    return {HideAnchorSizeX ? startSizeDelta.x : rect->sizeDelta.x, HideAnchorSizeY ? startSizeDelta.y : rect->sizeDelta.y};
}

engine::Vector2 AnimatedWidget::HiddenSize() const {
    const engine::RectTransform* rect = sizeDeltaTransform.Get();
    if (!rect) return engine::Vector2(0.0f);
    return {HideAnchorSizeX ? 0.0f : rect->sizeDelta.x, HideAnchorSizeY ? 0.0f : rect->sizeDelta.y};
}

void AnimatedWidget::SetAnchoredPosition(engine::Vector2 position) {
    if (auto* own = GetComponent<engine::RectTransform>()) own->anchoredPosition = position;
}

void AnimatedWidget::SetOpacity(float opacity) {
    if (engine::UiImage* image = fadeImage.Get()) UIExtension::SetAlpha(*image, opacity);
    if (engine::CanvasGroup* group = fadeCanvasGroup.Get()) group->alpha = opacity;
}

void AnimatedWidget::PlaySound(const std::string& path) {
    if (!path.empty()) AudioMiddleware::PlayOneShot(path, engine::Vector3(0.0f));
}

AnimatedWidget::Pose AnimatedWidget::ShownPose() const {
    return {startLocalPosition, startAnchoredPosition, StartOpacity, startFill, ShownSize(), 1.0f};
}

AnimatedWidget::Pose AnimatedWidget::HiddenPose() const {
    return {startLocalPosition + HideOffset, startAnchoredPosition + HideAnchoredOffset, HideOpacity, HideFill,
            HiddenSize(), HideScale};
}

void AnimatedWidget::Show(bool instant) {
    Initialize();
    // Set after Initialize, whose first run may hide the widget and clear the flag.
    isShowing = true;
    // These three go before the new pose. A waiting show or a running tween would write over it,
    // and the lock cannot be left to the tween that releases it on completion, as that tween is
    // being killed.
    StopShowWait();
    KillTweens();
    RemoveAnimating(this);
    if (instant || ShowDuration <= 0.0f) {
        ApplyPose(ShownPose(), true);
        // A duration of 0 or less still plays the sound, though it skips the delay; an explicit
        // instant show is silent.
        if (!instant) PlaySound(showSound);
        return;
    }
    engine::Handle<AnimatedWidget> self(this);
    // Pose and timings are read once the frame has passed, not when Show is called. The handle
    // covers a widget destroyed in the meantime.
    showFrameDelayRoutine = RoutineHost::DelayFrame([self] {
        if (AnimatedWidget* widget = self.Get()) {
            widget->showFrameDelayRoutine = {};
            widget->TweenToPose(widget->ShownPose(), widget->ShowDuration, widget->ShowDelay, widget->ShowEase,
                                widget->showSound);
        }
    });
}

void AnimatedWidget::Hide(bool instant) {
    Initialize();
    isShowing = false;
    StopShowWait();
    KillTweens();
    RemoveAnimating(this);
    if (instant || HideDuration <= 0.0f) {
        // Unlike an instant show, this leaves opacity and fill alone unless the hidden pose
        // changes them.
        ApplyPose(HiddenPose(), false);
        if (!instant) PlaySound(hideSound);
        return;
    }
    TweenToPose(HiddenPose(), HideDuration, HideDelay, HideEase, hideSound);
}

void AnimatedWidget::ApplyPose(const Pose& pose, bool fadeAlways) {
    engine::SceneObject& target = Target();
    // A zero offset means the widget does not write that position, so a move made by other code
    // since the start pose was recorded stays in place.
    if (HideOffset != engine::Vector3(0.0f)) target.localPosition = pose.localPosition;
    if (HideAnchoredOffset != engine::Vector2(0.0f)) SetAnchoredPosition(pose.anchoredPosition);
    target.localScale = engine::Vector3(pose.scale);
    // With HideOpacity 0 and StartOpacity 1 both directions write the opacity. With both at 1 only
    // a show does, which puts back an opacity changed elsewhere.
    if (fadeAlways || HideOpacity != StartOpacity) SetOpacity(pose.opacity);
    if (engine::UiImage* image = fadeImage.Get(); image && (fadeAlways || HideFill != startFill)) image->fillAmount = pose.fill;
    if (engine::RectTransform* rect = sizeDeltaTransform.Get()) rect->sizeDelta = pose.sizeDelta;
}

// Adds a tween for each property the hidden pose changes, all with the same duration, delay, ease
// and target. The getters and setters hold handles because a component may go away while its tween
// runs; a lost one reads as zero and is not written.
void AnimatedWidget::TweenToPose(const Pose& pose, float duration, float delay, engine::Ease ease,
                                 const std::string& sound) {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::SceneObject* target = &Target();
    // Every tween of the widget is tied to its target, so one kill stops them all.
    auto configure = [&](engine::Tween tween) {
        tween.SetDelay(delay).SetEase(ease).SetTarget(target);
        return tween;
    };
    if (HideOffset != engine::Vector3(0.0f)) configure(tweens.MoveLocal(target, pose.localPosition, duration));
    if (auto* own = GetComponent<engine::RectTransform>(); own && HideAnchoredOffset != engine::Vector2(0.0f)) {
        engine::Handle<engine::RectTransform> rect(own);
        configure(tweens.To([rect] { return rect.Get() ? rect->anchoredPosition : engine::Vector2(0.0f); },
                            [rect](engine::Vector2 v) { if (rect.Get()) rect->anchoredPosition = v; },
                            pose.anchoredPosition, duration));
    }
    if (engine::UiImage* image = fadeImage.Get()) {
        engine::Handle<engine::UiImage> handle(image);
        if (HideOpacity != StartOpacity)
            configure(tweens.Fade([handle] { return handle.Get() ? handle->color.a : 0.0f; },
                                  [handle](float a) { if (handle.Get()) UIExtension::SetAlpha(*handle.Get(), a); },
                                  pose.opacity, duration));
        if (HideFill != startFill)
            configure(tweens.To([handle] { return handle.Get() ? handle->fillAmount : 0.0f; },
                                [handle](float v) { if (handle.Get()) handle->fillAmount = v; }, pose.fill, duration));
    }
    if (engine::CanvasGroup* group = fadeCanvasGroup.Get(); group && HideOpacity != StartOpacity) {
        engine::Handle<engine::CanvasGroup> handle(group);
        configure(tweens.Fade([handle] { return handle.Get() ? handle->alpha : 0.0f; },
                              [handle](float a) { if (handle.Get()) handle->alpha = a; }, pose.opacity, duration));
    }
    if ((HideAnchorSizeX || HideAnchorSizeY) && sizeDeltaTransform.Get()) {
        engine::Handle<engine::RectTransform> rect = sizeDeltaTransform;
        configure(tweens.To([rect] { return rect.Get() ? rect->sizeDelta : engine::Vector2(0.0f); },
                            [rect](engine::Vector2 v) { if (rect.Get()) rect->sizeDelta = v; }, pose.sizeDelta, duration));
    }
    // Taken as soon as the tweens are made, so input is locked during the delay too.
    if (DisableInteractions) AddAnimating(this);
    // The scale tween carries the sound and the end of the lock.
    engine::Handle<AnimatedWidget> self(this);
    // Made even when HideScale is 1, because the sound and the unlock hang on it. The lambda keeps
    // its own copy of the sound path, as the referenced string may not live until the tween
    // starts.
    configure(tweens.Scale(target, pose.scale, duration))
        .OnStart([sound] { PlaySound(sound); })
        .OnComplete([self] { if (self.Get()) RemoveAnimating(self.Get()); });
}

// The instant hide gives the tween its starting pose. The show is instant too, and so silent, when
// the fast re-enable option is on and the frame wait begun in OnDisable has not finished.
void AnimatedWidget::OnEnable() {
    if (!ShowOnEnable) return;
    Hide(true);
    Show(PreventShowAnimationOnFastReenable && !isDisabledLongEnough);
}

// Releases the lock by hand, since a widget disabled in mid-tween no longer has a scale tween to
// do it.
void AnimatedWidget::OnDisable() {
    KillTweens();
    RemoveAnimating(this);
    StopShowWait();
    // Going with its scene: there is no next frame to wait for.
    if (!PreventShowAnimationOnFastReenable || GetSceneObject().IsDestroyPending()) return;
    isDisabledLongEnough = false;
    // A wait left from an earlier disable would otherwise set the flag too early for this one.
    RoutineHost::Stop(disableTrackRoutine);
    engine::Handle<AnimatedWidget> self(this);
    disableTrackRoutine = RoutineHost::DelayFrame([self] {
        if (AnimatedWidget* widget = self.Get()) widget->isDisabledLongEnough = true;
    });
}

void AnimatedWidget::OnDestroy() {
    KillTweens();
    RemoveAnimating(this);
    StopShowWait();
    RoutineHost::Stop(disableTrackRoutine);
    disableTrackRoutine = {};
}

void AnimatedWidget::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "ShowOnEnable", ShowOnEnable);
    context.Read(fields, "PreventShowAnimationOnFastReenable", PreventShowAnimationOnFastReenable);
    context.Read(fields, "DisableInteractions", DisableInteractions);
    context.Read(fields, "showSound", showSound);
    context.Read(fields, "hideSound", hideSound);
    context.ReferenceObject(fields, "TargetOverride", TargetOverride);
    context.Read(fields, "ShowDuration", ShowDuration);
    context.Read(fields, "ShowDelay", ShowDelay);
    context.ReadEase(fields, "ShowEase", ShowEase);
    context.Read(fields, "HideDuration", HideDuration);
    context.Read(fields, "HideDelay", HideDelay);
    context.ReadEase(fields, "HideEase", HideEase);
    context.Read(fields, "HideScale", HideScale);
    context.Read(fields, "HideOpacity", HideOpacity);
    context.Read(fields, "HideFill", HideFill);
    context.Read(fields, "HideOffset", HideOffset);
    context.Read(fields, "HideAnchoredOffset", HideAnchoredOffset);
    context.Read(fields, "HideAnchorSizeX", HideAnchorSizeX);
    context.Read(fields, "HideAnchorSizeY", HideAnchorSizeY);
}

}  // namespace canopy
