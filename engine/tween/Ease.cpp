/*
 * Computes the easing curves in one switch and maps enumerators to names and back through one
 * table. Powers three to five go through shared helpers, the other curves are written out in
 * place. Nothing here keeps state, so a result depends only on the arguments.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI / 2.0f;

// Indexed by enumerator value, so the order must match Ease. A list that is too short still
// compiles and leaves empty names at its end.
constexpr std::array<std::string_view, EASE_COUNT> NAMES = {
    "Linear",   "InSine",    "OutSine",   "InOutSine", "InQuad",   "OutQuad",    "InOutQuad",
    "InCubic",  "OutCubic",  "InOutCubic", "InQuart",  "OutQuart", "InOutQuart", "InQuint",
    "OutQuint", "InOutQuint", "InExpo",   "OutExpo",   "InOutExpo", "InCirc",    "OutCirc",
    "InOutCirc", "InBack",   "OutBack",   "InOutBack",
};

float Power(float x, int n) {
    float result = 1.0f;
    for (int i = 0; i < n; ++i) result *= x;
    return result;
}

// The polynomial families share one shape: x^n, 1 -/+ (x-1)^n, and the two
// halves of the in-out form.
float InPower(float x, int n) { return Power(x, n); }
// For x below 1 the shifted power is negative when n is odd and positive when it is even, hence
// the two signs. At x = 0.5, n = 3 gives -0.125 + 1 = 0.875 and n = 4 gives 1 - 0.0625 = 0.9375.
float OutPower(float x, int n) {
    const float shifted = Power(x - 1.0f, n);
    return n % 2 == 0 ? 1.0f - shifted : shifted + 1.0f;
}
// Both halves give 0.5 at x = 0.5, so the curve has no jump. For x = 0.75 and n = 3, u is 1.5,
// shifted is -0.125 and the result 0.9375.
float InOutPower(float x, int n) {
    const float u = 2.0f * x;
    if (u < 1.0f) return Power(u, n) / 2.0f;
    const float shifted = Power(u - 2.0f, n);
    return n % 2 == 0 ? (2.0f - shifted) / 2.0f : (shifted + 2.0f) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float x, float s) {
    switch (ease) {
        case Ease::Linear: return x;
        case Ease::InSine: return 1.0f - std::cos(x * HALF_PI);
        case Ease::OutSine: return std::sin(x * HALF_PI);
        case Ease::InOutSine: return -(std::cos(PI * x) - 1.0f) / 2.0f;
        case Ease::InQuad: return x * x;
        case Ease::OutQuad: return -x * (x - 2.0f);
        case Ease::InOutQuad: {
            const float u = 2.0f * x;
            if (u < 1.0f) return u * u / 2.0f;
            return -((u - 1.0f) * (u - 3.0f) - 1.0f) / 2.0f;
        }
        case Ease::InCubic: return InPower(x, 3);
        case Ease::OutCubic: return OutPower(x, 3);
        case Ease::InOutCubic: return InOutPower(x, 3);
        case Ease::InQuart: return InPower(x, 4);
        case Ease::OutQuart: return OutPower(x, 4);
        case Ease::InOutQuart: return InOutPower(x, 4);
        case Ease::InQuint: return InPower(x, 5);
        case Ease::OutQuint: return OutPower(x, 5);
        case Ease::InOutQuint: return InOutPower(x, 5);
        case Ease::InExpo: return std::exp2(10.0f * (x - 1.0f));
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * x);
        case Ease::InOutExpo: {
            const float u = 2.0f * x;
            if (u < 1.0f) return std::exp2(10.0f * (u - 1.0f)) / 2.0f;
            return (2.0f - std::exp2(-10.0f * (u - 1.0f))) / 2.0f;
        }
        // The root needs x within -1..1; beyond that the result is NaN.
        case Ease::InCirc: return -(std::sqrt(1.0f - x * x) - 1.0f);
        case Ease::OutCirc: {
            const float shifted = x - 1.0f;
            return std::sqrt(1.0f - shifted * shifted);
        }
        case Ease::InOutCirc: {
            const float u = 2.0f * x;
            if (u < 1.0f) return -(std::sqrt(1.0f - u * u) - 1.0f) / 2.0f;
            const float shifted = u - 2.0f;
            return (std::sqrt(1.0f - shifted * shifted) + 1.0f) / 2.0f;
        }
        // With a positive s the curve runs below zero until x = s / (s + 1), about 0.63 for the
        // default overshoot.
        case Ease::InBack: return x * x * ((s + 1.0f) * x - s);
        case Ease::OutBack: {
            const float shifted = x - 1.0f;
            return shifted * shifted * ((s + 1.0f) * shifted + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // The halves meet at 0.5 for any s2, because its terms cancel out at u = -1 in the
            // second half.
            const float s2 = s * 1.525f;
            float u = 2.0f * x;
            if (u < 1.0f) return u * u * ((s2 + 1.0f) * u - s2) / 2.0f;
            u -= 2.0f;
            return (u * u * ((s2 + 1.0f) * u + s2) + 2.0f) / 2.0f;
        }
    }
    // Reached only by a value that is no enumerator, such as one cast from a number; it eases
    // linearly.
    return x;
}

std::string_view EaseName(Ease ease) {
    // A negative value turns into a huge index, so the one bound check covers both sides.
    const auto index = static_cast<std::size_t>(ease);
    return index < NAMES.size() ? NAMES[index] : std::string_view("Linear");
}

std::optional<Ease> EaseFromName(std::string_view name) {
    // The match is exact, including case, and the table index is the enumerator.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
