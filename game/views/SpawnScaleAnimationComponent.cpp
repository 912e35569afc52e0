/*
 * Scales a target object in and out with tweens, relative to a size captured once. Each spawn
 * operation captures that size if needed and kills the running tweens before it writes a scale or
 * starts new ones, so two animations do not compete for the same scale. isShowing makes a repeated
 * spawn, or a repeated tweened despawn, do nothing.
 */
#include "game/views/SpawnScaleAnimationComponent.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {
namespace {

void ReadCurve(const nlohmann::json& fields, const char* name, SpawnCurve& out, engine::SceneReadContext& context) {
    // A missing field keeps the default curve silently; a malformed one keeps it too but reports
    // an error.
    if (const auto found = fields.find(name); found != fields.end() && !out.Read(*found))
        context.Error(name, "expected [[time, value], ...]");
}

}  // namespace

void SpawnScaleAnimationComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceObject(fields, "animationTransform", animationTransform);
    context.Read(fields, "scaleDuration", scaleDuration);
    context.Read(fields, "rotationDuration", rotationDuration);
    context.Read(fields, "startDelay", startDelay);
    context.Read(fields, "startDelayRandomOffset", startDelayRandomOffset);
    context.Read(fields, "rotationShake", rotationShake);
    context.Read(fields, "playOnStartUp", playOnStartUp);
    context.Read(fields, "tweenScaleDown", tweenScaleDown);
    ReadCurve(fields, "scaleXCurve", scaleXCurve, context);
    ReadCurve(fields, "scaleYCurve", scaleYCurve, context);
    ReadCurve(fields, "scaleZCurve", scaleZCurve, context);
}

// Falls back to the component's own object when no animationTransform is set or it no longer
// exists.
engine::SceneObject& SpawnScaleAnimationComponent::Target() const {
    if (engine::SceneObject* target = animationTransform.Get()) return *target;
    return GetSceneObject();
}

engine::Vector3 SpawnScaleAnimationComponent::Capture() {
    // Taken only once, because later operations overwrite localScale: a second capture after a
    // despawn would record zero as the full size. CurveScale and ScaleAxis read the value
    // unchecked, so Capture has to run before them.
    if (!originalSize) originalSize = Target().localScale;
    return *originalSize;
}

engine::Vector3 SpawnScaleAnimationComponent::CurveScale(float time) const {
    return *originalSize *
           engine::Vector3(scaleXCurve.Evaluate(time), scaleYCurve.Evaluate(time), scaleZCurve.Evaluate(time));
}

void SpawnScaleAnimationComponent::KillTweens() {
    for (auto it = tweens.rbegin(); it != tweens.rend(); ++it) it->Kill();
    tweens.clear();
}

void SpawnScaleAnimationComponent::ResetToStart() {
    Capture();
    KillTweens();
    // The default curves give 0 here; a curve whose first key is 0.2 would start that axis at a
    // fifth of its size.
    Target().localScale = CurveScale(0.0f);
}

engine::Tween SpawnScaleAnimationComponent::ScaleAxis(int axis, float delay, std::function<void()> onStart) {
    engine::SceneObject* target = &Target();
    // The axis number is an order, not a component index: 0 is x, 1 is z and 2 is y, for the curve
    // and the component alike.
    const SpawnCurve& curve = axis == 0 ? scaleXCurve : axis == 1 ? scaleZCurve : scaleYCurve;
    const int component = axis == 0 ? 0 : axis == 1 ? 2 : 1;
    const float goal = (*originalSize)[component];
    auto from = std::make_shared<float>(0.0f);
    engine::Tween tween = GetRuntime().Tweens().Value(0.0f, 1.0f, scaleDuration, [target, &curve, component, goal, from](float t) {
        // From 0 to a goal of 2, the default curve at t = 0.6 gives 2 * 1.15 = 2.3, an overshoot,
        // before it settles on 2.
        target->localScale[component] = *from + (goal - *from) * curve.Evaluate(t);
    });
    // Linear easing leaves the shape of the motion to the curve alone.
    tween.SetEase(engine::Ease::Linear).SetDelay(delay).SetTarget(target);
    // The start scale is read when the tween starts, not when it is created, so a spawn that
    // interrupts a shrink grows on from the size reached. It is shared because the update callback
    // needs it too.
    tween.OnStart([target, component, from, onStart = std::move(onStart)] {
        *from = target->localScale[component];
        if (onStart) onStart();
    });
    return tween;
}

void SpawnScaleAnimationComponent::PlaySpawnAnimation() {
    if (isShowing) return;
    Capture();
    isShowing = true;
    KillTweens();
    // The offset goes both ways: a startDelay of 0.1 with an offset of 0.3 gives -0.2 to 0.4. At
    // zero or below, the target is activated right here.
    const float delay =
        startDelay + (startDelayRandomOffset != 0.0f
                          ? GetRuntime().GetRandom().Range(-startDelayRandomOffset, startDelayRandomOffset)
                          : 0.0f);
    engine::SceneObject* target = &Target();
    if (delay <= 0.0f) target->SetActive(true);
    engine::TweenManager& manager = GetRuntime().Tweens();
    tweens.push_back(manager.ShakeRotation(target, rotationDuration, engine::Vector3(rotationShake), 10, 90.0f, true)
                         .SetDelay(delay));
    tweens.push_back(ScaleAxis(0, delay, {}));
    tweens.push_back(ScaleAxis(1, delay, {}));
    // The y tween brings the object in, whatever the delay.
    tweens.push_back(ScaleAxis(2, delay, [target] { target->SetActive(true); }));
}

void SpawnScaleAnimationComponent::CompleteSpawnAnimation(bool isStartup) {
    Capture();
    KillTweens();
    isShowing = true;
    Target().SetActive(true);
    // On startup without playOnStartUp the target is made active but keeps the scale it has.
    if (isStartup && !playOnStartUp) return;
    // Uses the curves' value at 1, so a curve ending at 0.9 leaves that axis at 90% of its
    // original size.
    Target().localScale = CurveScale(1.0f);
}

void SpawnScaleAnimationComponent::PlayDespawnAnimation() {
    if (!tweenScaleDown) {
        CompleteDespawnAnimation();
        return;
    }
    // Guards only the tweened path; the immediate one hides the target whatever isShowing says.
    if (!isShowing) return;
    Capture();
    isShowing = false;
    KillTweens();
    engine::SceneObject* target = &Target();
    // Deactivated only once the shrink completes, since an inactive target would not be seen
    // shrinking.
    tweens.push_back(GetRuntime().Tweens().Scale(target, 0.0f, rotationDuration).OnComplete([target] {
        target->SetActive(false);
    }));
}

void SpawnScaleAnimationComponent::CompleteDespawnAnimation() {
    Capture();
    KillTweens();
    isShowing = false;
    Target().localScale = engine::Vector3(0.0f);
    Target().SetActive(false);
}

}  // namespace canopy
