/*
 * Stateless helpers for steering and turning, built so that degenerate input yields a defined
 * result instead of NaN: short vectors normalize to zero, and cosines are clamped before they
 * reach acos or asin.
 */
#include "game/creatures/flocks/FlockMath.h"

#include <algorithm>
#include <cmath>

namespace canopy {

using engine::Quaternion;
using engine::Vector3;

std::optional<Quaternion> FlockMath::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    if (z == Vector3(0.0f)) return std::nullopt;
    // The cross product vanishes when forward is parallel to up, which leaves no way to choose a
    // sideways axis.
    const Vector3 x = Normalize(glm::cross(up, z));
    if (x == Vector3(0.0f)) return std::nullopt;
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FlockMath::RotateTowards(const Quaternion& a, const Quaternion& b, float maxDegrees) {
    // q and -q are the same rotation, so the sign of the dot product is dropped; rounding can push
    // it past 1, where acos gives NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(a, b)));
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    if (angle <= maxDegrees || angle == 0.0f) return b;
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;  // the short way round
    // For rotations 90 degrees apart and a limit of 30, this goes a third of the way.
    return glm::normalize(glm::slerp(a, target, maxDegrees / angle));
}

float FlockMath::Angle(const Vector3& a, const Vector3& b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vector3 FlockMath::ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    const float squared = glm::dot(normal, normal);
    if (squared < 1e-15f) return v;
    // Dividing by the squared length lets the normal have any length.
    return v - normal * (glm::dot(v, normal) / squared);
}

float FlockMath::MoveTowards(float current, float target, float step) {
    if (std::abs(target - current) <= step) return target;
    return current + (target - current >= 0.0f ? 1.0f : -1.0f) * step;
}

float FlockMath::Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Vector3 FlockMath::Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

Vector3 FlockMath::Normalize(const Vector3& v) {
    const float length = glm::length(v);
    return length > NORMALIZE_EPSILON ? v / length : Vector3(0.0f);
}

bool FlockMath::SamePoint(const Vector3& a, const Vector3& b) {
    const Vector3 offset = a - b;
    return glm::dot(offset, offset) < SAME_POINT_SQUARED;
}

Quaternion FlockMath::Euler(float x, float y, float z) { return engine::FromEulerDegrees({x, y, z}); }

Vector3 FlockMath::EulerDegrees(const Quaternion& q) {
    // Inverse of y * x * z: pitch from the forward axis' height, then yaw and roll.
    const glm::mat3 m = glm::mat3_cast(q);
    // The third column is where +z ends up: a pitch of 30 puts its y at -0.5, and asin(0.5) gives
    // 30 back.
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float yaw = 0.0f;
    float roll = 0.0f;
    // Within about 0.8 degrees of straight up or down, yaw and roll turn about the same axis, so
    // roll stays 0 and yaw takes the whole turn.
    if (std::abs(m[2][1]) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(Vector3(pitch, yaw, roll));
}

// Draws from the enclosing cube until a point falls in the sphere, about two tries on average, so
// the number of random values used varies.
Vector3 FlockMath::InsideUnitSphere(engine::Random& random) {
    for (;;) {
        const Vector3 p(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace canopy
