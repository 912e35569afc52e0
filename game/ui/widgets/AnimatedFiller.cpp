/*
 * Keeps a value and shows it as a fill amount and, if set, as a whole number. Everything goes
 * through SetValue, which first makes sure the start value has been applied, so a call that comes
 * before Awake begins from that value and Awake does not overwrite it later.
 */
#include "game/ui/widgets/AnimatedFiller.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiImage.h"
#include "game/ui/widgets/AnimatedIntText.h"

namespace canopy {

void AnimatedFiller::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReferenceComponent(fields, "fillMask", fillMask);
    context.ReferenceComponent(fields, "intText", intText);
    context.Read(fields, "duration", duration);
    context.ReadEase(fields, "ease", ease);
    context.Read(fields, "startValue", startValue);
    context.Read(fields, "min", min);
    context.Read(fields, "max", max);
    context.Read(fields, "clamp", clamp);
}

void AnimatedFiller::InitializeIfNeeded() {
    if (isSet) return;
    // Set before SetValue, which calls back into this method and would otherwise recurse without
    // end.
    isSet = true;
    SetValue(startValue, true);
}

float AnimatedFiller::Fraction(float value, float min, float max) {
    // Avoids a division by zero. A reversed range works: value 30 with min 100 and max 0 gives -70
    // / -100 = 0.7.
    if (min == max) return 0.0f;
    return std::clamp((value - min) / (max - min), 0.0f, 1.0f);
}

void AnimatedFiller::SetValue(float next, bool instant) {
    InitializeIfNeeded();
    if (clamp) next = std::clamp(next, std::min(min, max), std::max(min, max));
    // An instant call goes on even with an equal value, so a start value of 0 is still drawn.
    if (next == value && !instant) return;
    value = next;
    const float fraction = Fraction(value, min, max);
    fillTween.Kill();
    if (engine::UiImage* fill = fillMask.Get()) {
        if (instant) {
            fill->SetFillAmount(fraction);
        } else {
            engine::Handle<engine::UiImage> filled(fill);
            fillTween = GetRuntime()
                            .Tweens()
                            .To([filled] { return filled.Get() ? filled.Get()->FillAmount() : 0.0f; },
                                [filled](float amount) {
                                    if (engine::UiImage* image = filled.Get()) image->SetFillAmount(amount);
                                },
                                fraction, duration)
                            .SetEase(ease)
                            .SetTarget(fill);
        }
    }
    AnimatedIntText* number = intText.Get();
    if (!number) return;
    // Floor rounds towards the lower number, also below zero: 49.9 shows 49 and -0.5 shows -1.
    const int shown = static_cast<int>(std::floor(value));
    if (instant)
        number->HardSetValue(shown);
    else
        number->SetValue(shown);
}

}  // namespace canopy
