/*
 * Draws random directions from the generator passed in and keeps no state of its own. The order of
 * the draws matters, since the callers share that generator.
 */
#include "game/creatures/flocks/BoidRandom.h"

#include "game/creatures/flocks/FlockMath.h"

namespace canopy {

engine::Vector3 BoidRandom::OnUnitSphere(engine::Random& random) {
    // Dividing a near-zero vector would blow up, so lengths up to 0.001 are redrawn, at most eight
    // times before settling for +X.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const engine::Vector3 v = FlockMath::InsideUnitSphere(random);
        const float length = glm::length(v);
        if (length > 0.001f) return v / length;
    }
    return {1.0f, 0.0f, 0.0f};
}

engine::Vector3 BoidRandom::TakeOffDirection(engine::Random& random, float minAngle, float maxAngle) {
    const float angle = random.Range(minAngle, maxAngle);
    const float heading = random.Range(0.0f, 360.0f);
    // A negative pitch lifts the nose: angle 30 with heading 0 gives about (0, 0.5, 0.87).
    return FlockMath::Euler(-angle, heading, 0.0f) * engine::Vector3(0.0f, 0.0f, 1.0f);
}

}  // namespace canopy
