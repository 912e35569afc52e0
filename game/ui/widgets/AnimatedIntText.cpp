/*
 * Keeps two numbers apart: the target, which is what callers read as the value, and the number on
 * screen, which runs after it. SetValue starts a tween whose steps go through OnCountStep to
 * Render, while HardSetValue stops any count and draws at once. The input lock taken for a count
 * is keyed by this object, so each way of ending the count must remove it.
 */
#include "game/ui/widgets/AnimatedIntText.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/InputLock.h"
#include "game/core/StringHelper.h"
#include "game/services/Audio.h"
#include "game/ui/widgets/AnimatedIntTextDelta.h"

namespace canopy {

void AnimatedIntText::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "DeltaTextEnabled", DeltaTextEnabled);
    context.ReferenceComponent(fields, "animatedIncrement", animatedIncrement);
    context.ReferenceComponent(fields, "animatedDecrement", animatedDecrement);
    context.ReferenceComponent(fields, "changeSound", changeSound);
    context.Read(fields, "duration", duration);
    context.Read(fields, "delay", delay);
    context.ReadEase(fields, "ease", ease);
    context.Read(fields, "startValue", startValue);
    context.Read(fields, "preventInteractionWhileAnimating", preventInteractionWhileAnimating);
    context.Read(fields, "prefix", prefix);
    context.Read(fields, "postfix", postfix);
    context.Read(fields, "abbreviate", abbreviate);
    context.Read(fields, "preferredNumberCount", preferredNumberCount);
    context.Read(fields, "minimalTimeBetweenChangeSound", minimalTimeBetweenChangeSound);
    context.ReferenceComponent(fields, "text", text);
}

void AnimatedIntText::Awake() {
    if (!text.Get()) text = GetSceneObject().GetComponent<engine::Text>();
    // A value set before Awake wins over the authored start value.
    if (!isSet) HardSetValue(startValue);
}

void AnimatedIntText::OnDestroy() { StopCounting(); }

void AnimatedIntText::SetValue(int value) {
    isSet = true;
    if (!GetSceneObject().ActiveInHierarchy()) return HardSetValue(value);
    // Compares with the target, not the number shown, so repeating the value of a running count
    // leaves that count alone.
    if (value == targetValue) return;
    StopCounting();
    if (preventInteractionWhileAnimating) InputLock::Add(this);
    // Counts on from the number now on screen. With 4 showing on the way to 10, SetValue(20)
    // counts from 4 to 20, while the popup shows +10, the change of target.
    countTween = GetRuntime()
                     .Tweens()
                     .Value(static_cast<float>(visualValue), static_cast<float>(value), duration,
                            [this](float step) { OnCountStep(static_cast<int>(std::lround(step))); })
                     .SetDelay(delay)
                     .SetEase(ease)
                     .SetTarget(this)
                     .OnKill([this] { InputLock::Remove(this); });
    // Must come before targetValue is overwritten, or the difference would be 0 and no popup would
    // play.
    if (DeltaTextEnabled) PlayDelta(value - targetValue);
    targetValue = value;
}

void AnimatedIntText::HardSetValue(int value) {
    isSet = true;
    targetValue = value;
    // The count has to stop before the draw, since a later step would overwrite the number.
    StopCounting();
    Render(value);
}

void AnimatedIntText::SetPrefix(std::string value) {
    prefix = std::move(value);
    // Redraws the number now shown, so a count under way carries on undisturbed with the new text
    // around it.
    Render(visualValue);
}

void AnimatedIntText::SetPostfix(std::string value) {
    postfix = std::move(value);
    Render(visualValue);
}

void AnimatedIntText::Render(int value) {
    visualValue = value;
    const std::string number = abbreviate ? StringHelper::AbbreviateInt(value, preferredNumberCount) : std::to_string(value);
    if (engine::Text* label = text.Get()) label->SetText(prefix + number + postfix);
}

void AnimatedIntText::OnCountStep(int value) {
    // Several tween steps can round to one integer; only a changed number ticks and redraws.
    if (value == visualValue) return;
    RequestChangeSound();
    Render(value);
}

void AnimatedIntText::RequestChangeSound() {
    const double now = GetRuntime().Time().Time();
    // A tick that comes too soon is dropped, not postponed. The very low initial time lets the
    // first one through.
    if (now < timeLastChangeSound + minimalTimeBetweenChangeSound) return;
    Audio::PlaySound(changeSound.Get());
    timeLastChangeSound = now;
}

// A count that ends early (a new value, a hard set, destruction) lets go of
// the input lock too; a tween whose target is gone calls nothing back.
void AnimatedIntText::StopCounting() {
    countTween.Kill();
    InputLock::Remove(this);
}

void AnimatedIntText::PlayDelta(int amount) {
    AnimatedIntTextDelta* popup = amount > 0 ? animatedIncrement.Get() : animatedDecrement.Get();
    if (popup && amount != 0) popup->Animate(amount, nullptr);
}

}  // namespace canopy
