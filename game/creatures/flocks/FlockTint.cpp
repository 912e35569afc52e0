/*
 * Reads the two colours in order, since a missing second one copies the first and removes the
 * variation.
 */
#include "game/creatures/flocks/FlockTint.h"

#include "engine/scene/SceneReadContext.h"

namespace canopy {

void FlockTint::Read(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.ReadColor(fields, "color", color);
    if (!context.ReadColor(fields, "colorAlt", colorAlt)) colorAlt = color;
}

}  // namespace canopy
