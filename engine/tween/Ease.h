#pragma once
// The easing curves of the tweens, chosen by enum.
//
// EvaluateEase(ease, x) is the curve f(x) for a progress x in 0..1 (not
// clamped), in the widely published form of each equation, computed in
// single precision. The exponential curves are not pinned at their ends
// (InExpo(0) is 2^-10), so they agree with code that eases numbers by
// hand; tweens themselves pin progress 0 and 1 so they land exactly on
// their start and end values.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

inline constexpr int EASE_COUNT = 25;
// How far the back curves overshoot (10 %).
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;

float EvaluateEase(Ease ease, float progress, float overshoot = DEFAULT_OVERSHOOT);

// "OutBack", "InOutQuad", ...: the enumerator's name, for authored data.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
