#pragma once
// The standard easing curves, picked by type, for code that animates a
// number frame by frame itself instead of through a tween.
//
// Every curve is b + c * f(t / d): t the elapsed time, b the start value,
// c the change and d the duration. Progress outside 0..1 is not clamped.

namespace canopy {

enum class EasingType {
    EaseLinear = 0,
    EaseInQuad = 1,
    EaseOutQuad = 2,
    EaseInOutQuad = 3,
    EaseInSine = 4,
    EaseOutSine = 5,
    EaseInOutSine = 6,
    EaseInExpo = 7,
    EaseOutExpo = 8,
    EaseInOutExpo = 9,
    EaseInCirc = 10,
    EaseOutCirc = 11,
    EaseInOutCirc = 12,
    EaseInCubic = 13,
    EaseOutCubic = 14,
    EaseInOutCubic = 15,
    EaseInQuart = 16,
    EaseOutQuart = 17,
    EaseInOutQuart = 18,
    EaseInQuint = 19,
    EaseOutQuint = 20,
    EaseInOutQuint = 21,
};

inline constexpr int EASING_TYPE_COUNT = 22;

class EasingHelper {
public:
    using Function = float (*)(float t, float b, float c, float d);

    // The eased value of a progress in 0..1 (b = 0, c = 1, d = 1).
    static float Ease(EasingType type, float progress);
    static float Ease(EasingType type, float t, float b, float c, float d);

    static float EaseLinear(float t, float b, float c, float d);
    static float EaseInQuad(float t, float b, float c, float d);
    static float EaseOutQuad(float t, float b, float c, float d);
    static float EaseInOutQuad(float t, float b, float c, float d);
    static float EaseInSine(float t, float b, float c, float d);
    static float EaseOutSine(float t, float b, float c, float d);
    static float EaseInOutSine(float t, float b, float c, float d);
    // The exponential curves are not pinned to 0 and 1 at their ends:
    // EaseInExpo(0) is 2^-10, not 0, and EaseOutExpo(1) is 1 - 2^-10.
    static float EaseInExpo(float t, float b, float c, float d);
    static float EaseOutExpo(float t, float b, float c, float d);
    static float EaseInOutExpo(float t, float b, float c, float d);
    static float EaseInCirc(float t, float b, float c, float d);
    static float EaseOutCirc(float t, float b, float c, float d);
    static float EaseInOutCirc(float t, float b, float c, float d);
    static float EaseInCubic(float t, float b, float c, float d);
    static float EaseOutCubic(float t, float b, float c, float d);
    static float EaseInOutCubic(float t, float b, float c, float d);
    static float EaseInQuart(float t, float b, float c, float d);
    static float EaseOutQuart(float t, float b, float c, float d);
    static float EaseInOutQuart(float t, float b, float c, float d);
    static float EaseInQuint(float t, float b, float c, float d);
    static float EaseOutQuint(float t, float b, float c, float d);
    static float EaseInOutQuint(float t, float b, float c, float d);
};

}  // namespace canopy
