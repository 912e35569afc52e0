/*
 * Computes easing curves without keeping state between calls. Ease turns the type into an index
 * into a fixed table and calls the curve found there; the curves can also be called directly. Each
 * curve turns t / d into a fraction, scales it by c and adds b, so d must not be zero. The in-out
 * curves use u = t / (d / 2), which runs from 0 to 2: below 1 they follow the in half, from 1 on
 * the out half, and the two meet at one half.
 */
#include "game/core/EasingHelper.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"

namespace canopy {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float HALF_PI = PI / 2.0f;

float Pow2(float exponent) { return std::exp2(exponent); }

// Bound in enumeration order, so entry i is the curve of EasingType i.
const std::array<EasingHelper::Function, EASING_TYPE_COUNT>& Easings() {
    // Too many entries would not compile, but missing ones would be filled with null pointers. A
    // new curve therefore needs its enum value, the count and its entry here changed together.
    static const std::array<EasingHelper::Function, EASING_TYPE_COUNT> easings = {
        &EasingHelper::EaseLinear,     &EasingHelper::EaseInQuad,     &EasingHelper::EaseOutQuad,
        &EasingHelper::EaseInOutQuad,  &EasingHelper::EaseInSine,     &EasingHelper::EaseOutSine,
        &EasingHelper::EaseInOutSine,  &EasingHelper::EaseInExpo,     &EasingHelper::EaseOutExpo,
        &EasingHelper::EaseInOutExpo,  &EasingHelper::EaseInCirc,     &EasingHelper::EaseOutCirc,
        &EasingHelper::EaseInOutCirc,  &EasingHelper::EaseInCubic,    &EasingHelper::EaseOutCubic,
        &EasingHelper::EaseInOutCubic, &EasingHelper::EaseInQuart,    &EasingHelper::EaseOutQuart,
        &EasingHelper::EaseInOutQuart, &EasingHelper::EaseInQuint,    &EasingHelper::EaseOutQuint,
        &EasingHelper::EaseInOutQuint,
    };
    return easings;
}

}  // namespace

float EasingHelper::Ease(EasingType type, float progress) { return Ease(type, progress, 0.0f, 1.0f, 1.0f); }

float EasingHelper::Ease(EasingType type, float t, float b, float c, float d) {
    // The index stays signed until it is checked, so a negative value is caught before the cast to
    // size_t.
    const int index = static_cast<int>(type);
    if (index < 0 || index >= EASING_TYPE_COUNT) {
        // Only a value cast from outside the enumeration gets here.
        engine::Log::Error("No easing function for easing type " + std::to_string(index));
        // The start value keeps the animated number where it began; for the short form that is 0.
        return b;
    }
    return Easings()[static_cast<std::size_t>(index)](t, b, c, d);
}

float EasingHelper::EaseLinear(float t, float b, float c, float d) { return b + c * (t / d); }

float EasingHelper::EaseInQuad(float t, float b, float c, float d) {
    const float x = t / d;
    return b + c * (x * x);
}

float EasingHelper::EaseOutQuad(float t, float b, float c, float d) {
    const float x = t / d;
    // Halfway, x = 0.5 gives -0.5 * -1.5 = 0.75.
    return b + c * (-x * (x - 2.0f));
}

float EasingHelper::EaseInOutQuad(float t, float b, float c, float d) {
    const float u = t / (d / 2.0f);
    if (u < 1.0f) return b + c * (u * u / 2.0f);
    // At u = 1 this gives 0.5, where the first half ends; at u = 1.5 it gives 0.875.
    return b + c * (-((u - 1.0f) * (u - 3.0f) - 1.0f) / 2.0f);
}

float EasingHelper::EaseInSine(float t, float b, float c, float d) {
    // A quarter turn of the cosine, from 1 down to 0, is flipped to rise from 0 to 1.
    return b + c * (1.0f - std::cos(t / d * HALF_PI));
}

float EasingHelper::EaseOutSine(float t, float b, float c, float d) { return b + c * std::sin(t / d * HALF_PI); }

float EasingHelper::EaseInOutSine(float t, float b, float c, float d) {
    // A half turn takes the cosine from 1 to -1; subtracting 1 and dividing by -2 maps that to
    // 0..1.
    return b + c * (-(std::cos(PI * (t / d)) - 1.0f) / 2.0f);
}

float EasingHelper::EaseInExpo(float t, float b, float c, float d) {
    return b + c * Pow2(10.0f * (t / d - 1.0f));
}

float EasingHelper::EaseOutExpo(float t, float b, float c, float d) {
    return b + c * (1.0f - Pow2(-10.0f * (t / d)));
}

float EasingHelper::EaseInOutExpo(float t, float b, float c, float d) {
    const float u = t / (d / 2.0f);
    // The halves meet exactly at 0.5, but the ends are slightly off: 2^-11 at u = 0 and 1 - 2^-11
    // at u = 2.
    if (u < 1.0f) return b + c * (Pow2(10.0f * (u - 1.0f)) / 2.0f);
    return b + c * ((2.0f - Pow2(-10.0f * (u - 1.0f))) / 2.0f);
}

float EasingHelper::EaseInCirc(float t, float b, float c, float d) {
    const float x = t / d;
    // The root is real only while x is within -1..1; beyond that the result is NaN. For x = 0.6
    // the root is 0.8 and the fraction 0.2.
    return b + c * -(std::sqrt(1.0f - x * x) - 1.0f);
}

float EasingHelper::EaseOutCirc(float t, float b, float c, float d) {
    // Shifted to run from -1 to 0, so the curve is steep at the start and flat at the end.
    const float x = t / d - 1.0f;
    return b + c * std::sqrt(1.0f - x * x);
}

float EasingHelper::EaseInOutCirc(float t, float b, float c, float d) {
    const float u = t / (d / 2.0f);
    if (u < 1.0f) return b + c * (-(std::sqrt(1.0f - u * u) - 1.0f) / 2.0f);
    // The shift makes v run from -1 to 0 over the second half: t / d = 0.7 gives u = 1.4, v = -0.6
    // and a fraction of 0.9.
    const float v = u - 2.0f;
    return b + c * ((std::sqrt(1.0f - v * v) + 1.0f) / 2.0f);
}

float EasingHelper::EaseInCubic(float t, float b, float c, float d) {
    const float x = t / d;
    return b + c * (x * x * x);
}

float EasingHelper::EaseOutCubic(float t, float b, float c, float d) {
    const float x = t / d - 1.0f;
    // An odd power keeps the minus sign of x, so adding 1 is enough: x = -0.5 gives 0.875.
    return b + c * (x * x * x + 1.0f);
}

float EasingHelper::EaseInOutCubic(float t, float b, float c, float d) {
    const float u = t / (d / 2.0f);
    if (u < 1.0f) return b + c * (u * u * u / 2.0f);
    const float v = u - 2.0f;
    return b + c * ((v * v * v + 2.0f) / 2.0f);
}

float EasingHelper::EaseInQuart(float t, float b, float c, float d) {
    const float x = t / d;
    return b + c * (x * x * x * x);
}

float EasingHelper::EaseOutQuart(float t, float b, float c, float d) {
    const float x = t / d - 1.0f;
    // An even power loses the sign of x, so the term is negated instead: x = -0.5 gives -(0.0625 -
    // 1) = 0.9375.
    return b + c * -(x * x * x * x - 1.0f);
}

float EasingHelper::EaseInOutQuart(float t, float b, float c, float d) {
    const float u = t / (d / 2.0f);
    if (u < 1.0f) return b + c * (u * u * u * u / 2.0f);
    const float v = u - 2.0f;
    // Negated for the same reason: v = -1 gives 0.5 and v = 0 gives 1.
    return b + c * (-(v * v * v * v - 2.0f) / 2.0f);
}

float EasingHelper::EaseInQuint(float t, float b, float c, float d) {
    const float x = t / d;
    return b + c * (x * x * x * x * x);
}

float EasingHelper::EaseOutQuint(float t, float b, float c, float d) {
    const float x = t / d - 1.0f;
    return b + c * (x * x * x * x * x + 1.0f);
}

float EasingHelper::EaseInOutQuint(float t, float b, float c, float d) {
    const float u = t / (d / 2.0f);
    if (u < 1.0f) return b + c * (u * u * u * u * u / 2.0f);
    const float v = u - 2.0f;
    // Odd power again, so no negation: v = -1 gives 0.5 and v = 0 gives 1.
    return b + c * ((v * v * v * v * v + 2.0f) / 2.0f);
}

}  // namespace canopy
