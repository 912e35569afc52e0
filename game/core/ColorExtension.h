#pragma once
// Comparing colours (RGBA floats).

#include "engine/core/Math.h"

namespace canopy {

class ColorExtension {
public:
    // True when all four components are exactly equal, despite the name.
    static bool EqualsAlmost(const engine::Vector4& colour, const engine::Vector4& other) { return colour == other; }
};

}  // namespace canopy
