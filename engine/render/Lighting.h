#pragma once
// The scene's light: one directional light and an ambient tint. The lit
// shader shades softly: ambient + colour * intensity * diffuse, where the
// diffuse term wraps a little past the terminator and shadowStrength says how
// far faces turned from the sun darken (0: evenly lit, as under clouds).

#include "engine/core/Math.h"

namespace engine {

struct Lighting {
    // The way the light travels, from the sun down to the ground; normalised when used.
    Vector3 direction = glm::normalize(Vector3(0.35f, -1.0f, 0.45f));
    Vector3 color{1.0f, 0.97f, 0.9f};
    float intensity = 0.7f;
    // Added to every lit surface, so faces turned from the sun are not black.
    Vector3 ambient{0.36f, 0.38f, 0.42f};
    float shadowStrength = 1.0f;
};

}  // namespace engine
