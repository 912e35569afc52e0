#pragma once
// The share of a countdown already over, for the panels' fill bars: 1 −
// left / total, kept within 0..1. A total of 0 or less (or a value that is
// no number) shows an empty bar while time is left and a full one after,
// never a bar of no number.

#include <cmath>

namespace canopy {

inline float PanelFill(float left, float total) {
    if (!std::isfinite(left) || left <= 0.0f) return 1.0f;
    if (!std::isfinite(total) || total <= 0.0f) return 0.0f;
    const float share = left / total;
    return share >= 1.0f ? 0.0f : 1.0f - share;
}

}  // namespace canopy
