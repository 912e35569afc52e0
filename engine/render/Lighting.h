#pragma once
// The scene's light: one directional light and an ambient tint. The lit
// shader shades with ambient + colour * intensity * diffuse, where diffuse is
// max(0, dot(n, -direction)) wrapped past the terminator by softness (0: plain
// lambert; 0.4 keeps shapes round rather than cut in two), and shadowStrength
// says how far faces turned from the sun darken (0: evenly lit, as under
// clouds).

#include "engine/core/Math.h"

namespace engine {

struct Lighting {
    // The way the light travels, from the sun down to the ground; normalised when used.
    Vector3 direction = glm::normalize(Vector3(0.35f, -1.0f, 0.45f));
    Vector3 color{1.0f, 0.97f, 0.9f};
    float intensity = 0.7f;
    // Added to every lit surface, so faces turned from the sun are not black.
    Vector3 ambient{0.36f, 0.38f, 0.42f};
    float softness = 0.0f;
    float shadowStrength = 1.0f;
};

}  // namespace engine
