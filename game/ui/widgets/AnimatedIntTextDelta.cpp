/*
 * Plays one popup on a single label with two tweens of equal length, a fade and a move. The move
 * carries the ending: when it completes, it releases the input lock and then runs the caller's
 * action. Start hides the label until it is needed, and a new Animate restarts both tweens on the
 * same label.
 */
#include "game/ui/widgets/AnimatedIntTextDelta.h"

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/InputLock.h"

namespace canopy {

void AnimatedIntTextDelta::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "text", text);
    context.Read(fields, "preventInteractionWhileAnimating", preventInteractionWhileAnimating);
    context.Read(fields, "endOffset", endOffset);
    context.Read(fields, "incrementDuration", incrementDuration);
    context.Read(fields, "decrementDuration", decrementDuration);
}

void AnimatedIntTextDelta::Awake() {
    if (!text.Get()) text = GetSceneObject().GetComponent<engine::Text>();
}

void AnimatedIntTextDelta::Start() {
    if (engine::Text* label = text.Get()) label->SetAlpha(0.0f);
}

// The release in the move's completion may never come if the popup is destroyed while playing, so
// the lock is given back here too.
void AnimatedIntTextDelta::OnDestroy() { InputLock::Remove(this); }

void AnimatedIntTextDelta::Animate(int amount, std::function<void()> onDone) {
    engine::Text* label = text.Get();
    if (!label) return;
    const float playTime = amount > 0 ? incrementDuration : decrementDuration;
    // A negative number brings its own minus sign; only the plus has to be added.
    label->SetText(amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount));
    if (preventInteractionWhileAnimating) InputLock::Add(this);
    engine::TweenManager& tweens = GetRuntime().Tweens();
    fade.Kill();
    label->SetAlpha(1.0f);
    // The tween's callbacks hold a handle, not the pointer, so they can tell when the label is
    // gone.
    engine::Handle<engine::Text> faded(label);
    fade = tweens
               .Fade([faded] { return faded.Get() ? faded.Get()->Alpha() : 0.0f; },
                     [faded](float alpha) {
                         if (engine::Text* shown = faded.Get()) shown->SetAlpha(alpha);
                     },
                     0.0f, playTime)
               .SetTarget(label);
    move.Kill();
    engine::SceneObject& object = label->GetSceneObject();
    // Each play starts from the parent's origin, so replays do not drift further away; the popup's
    // place is set by its parent.
    object.localPosition = engine::Vector3(0.0f);
    move = tweens.MoveLocal(&object, engine::Vector3(endOffset, 0.0f), playTime)
               .SetEase(engine::Ease::OutSine)
               .OnComplete([this, onDone = std::move(onDone)] {
                   InputLock::Remove(this);
                   if (onDone) onDone();
               });
}

}  // namespace canopy
