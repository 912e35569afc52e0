#pragma once
// The colours a flock's particles are drawn in: each animal gets its own
// mix of two authored colours by its random value, so a flock reads as one
// kind with a little variety at phone size.
//
// Authored fields: "color" and "colorAlt" (colours).

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {
class SceneReadContext;
}

namespace canopy {

struct FlockTint {
    engine::Vector4 color{1.0f};
    engine::Vector4 colorAlt{1.0f};

    engine::Vector4 At(float rnd) const { return color + (colorAlt - color) * rnd; }
    void Read(const nlohmann::json& fields, engine::SceneReadContext& context);
};

}  // namespace canopy
