/*
 * Shows an integer and counts it over time in a coroutine that advances once per frame. Animate
 * keeps at most one count running, and ValueAt holds the arithmetic apart from any object state.
 */
#include "game/ui/widgets/AnimatedNumber.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/ui/Text.h"

namespace canopy {

void AnimatedNumber::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "text", text);
}

void AnimatedNumber::Awake() {
    if (!text.Get()) text = GetSceneObject().GetComponent<engine::Text>();
}

void AnimatedNumber::Set(int value) {
    if (engine::Text* label = text.Get()) label->SetText(std::to_string(value));
}

void AnimatedNumber::Animate(int from, int to, float duration, EasingType ease, std::function<void()> onDone) {
    // The replaced count is stopped midway, so its onDone is not run.
    if (routine.IsRunning()) StopRoutine(routine);
    routine = StartRoutine(Count(from, to, duration, ease, std::move(onDone)));
}

int AnimatedNumber::ValueAt(int from, int to, float elapsed, float duration, EasingType ease) {
    const float progress = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
    const float eased = std::clamp(EasingHelper::Ease(ease, progress), 0.0f, 1.0f);
    // Ceil rounds up in both directions: at eased progress 0.25, 0 to 10 gives 2.5 and shows 3,
    // while 10 to 0 gives 7.5 and shows 8.
    return static_cast<int>(std::ceil(static_cast<float>(from) + (static_cast<float>(to - from)) * eased));
}

engine::Routine AnimatedNumber::Count(int from, int to, float duration, EasingType ease, std::function<void()> onDone) {
    Set(from);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += GetRuntime().Time().DeltaTime();
        Set(ValueAt(from, to, elapsed, duration, ease));
        co_await engine::NextFrame{};
    }
    // Lands exactly on the end value; with a duration of 0 the loop is skipped and this is the
    // whole count.
    Set(to);
    if (onDone) onDone();
}

}  // namespace canopy
