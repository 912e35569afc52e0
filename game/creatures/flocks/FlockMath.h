#pragma once
// The vector, easing and random operations of the flocks and animal groups
// (y up, left-handed, angles in degrees).

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace canopy {

class FlockMath {
public:
    FlockMath() = delete;

    static constexpr float NORMALIZE_EPSILON = 0.00001f;
    static constexpr float SAME_POINT_SQUARED = 1e-10f;

    // Turns +z onto forward and +y toward up; nothing when forward is zero
    // or parallel to up, so callers keep the heading they had.
    static std::optional<engine::Quaternion> LookRotation(const engine::Vector3& forward, const engine::Vector3& up);
    // a turned toward b by at most maxDegrees.
    static engine::Quaternion RotateTowards(const engine::Quaternion& a, const engine::Quaternion& b, float maxDegrees);
    // Unsigned, 0 when either vector is zero.
    static float Angle(const engine::Vector3& a, const engine::Vector3& b);
    static engine::Vector3 ProjectOnPlane(const engine::Vector3& v, const engine::Vector3& normal);
    // A negative step moves away from target.
    static float MoveTowards(float current, float target, float step);
    static float Lerp(float a, float b, float t);
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t);
    // The zero vector for a vector of length at most NORMALIZE_EPSILON.
    static engine::Vector3 Normalize(const engine::Vector3& v);
    static bool SamePoint(const engine::Vector3& a, const engine::Vector3& b);
    // z degrees about z, then x about x, then y about y.
    static engine::Quaternion Euler(float x, float y, float z);
    // Euler degrees (z, x, y order) of a rotation, as particles take them.
    static engine::Vector3 EulerDegrees(const engine::Quaternion& rotation);

    static engine::Vector3 InsideUnitSphere(engine::Random& random);
};

}  // namespace canopy
