#pragma once
// The offsets of punches and shakes, as functions of a tween's progress.
//
// A punch swings towards the punch vector and back, `vibrato` times, each
// swing smaller than the one before; elasticity (0..1) is how far each
// return swing goes past the start (0: never, 1: as far as the swing
// before). A shake jumps between `vibrato` random points within the
// strength on each axis (each point's direction within `randomness`
// degrees of the opposite of the previous one), shrinking to nothing when
// fading out. Both start and end at zero offset.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Random;

class Vibration {
public:
    Vibration() = delete;

    static Vector3 Punch(const Vector3& punch, float progress, int vibrato, float elasticity);

    // The random points of one shake; generated once, when the shake starts.
    static std::vector<Vector3> ShakePoints(const Vector3& strength, int vibrato, float randomness,
                                            bool fadeOut, Random& random);
    // The offset along the points: from zero through each point back to zero.
    static Vector3 Shake(const std::vector<Vector3>& points, float progress);

    // Clamps a count taken from authored data into a sane range.
    static int Count(int vibrato);
};

}  // namespace engine
