/*
 * Finds where a ray enters a box, sphere or capsule, which point of a shape is nearest, and
 * whether or how closely two shapes meet. The ray tests return nothing for a miss, else a distance
 * and an outward normal; RayCapsule builds on RaySphere and ClosestPointOnSegment. RayBox and
 * ClosestPointOnBox work in the box's own frame, reached through the conjugate of its rotation, so
 * that rotation must be a unit quaternion.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float EPSILON = 1.0e-7f;

Vector3 Axis(const Quaternion& rotation, int index) {
    Vector3 unit(0.0f);
    unit[index] = 1.0f;
    return rotation * unit;
}

}  // namespace

// The ray is in the box while it is between all three pairs of faces, so it enters at the latest
// near crossing and leaves at the earliest far one.
std::optional<Geometry::RayHit> Geometry::RayBox(const Ray& ray, const OrientedBox& box, float maxDistance) {
    const Quaternion toLocal = glm::conjugate(box.rotation);
    const Vector3 origin = toLocal * (ray.origin - box.center);
    const Vector3 direction = toLocal * ray.direction;
    const Vector3& h = box.halfExtents;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    int entryAxis = -1;
    float entrySign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces misses if it starts outside them; otherwise the
        // pair sets no limit. Skipping it also avoids dividing by almost zero.
        if (std::abs(direction[axis]) < EPSILON) {
            if (origin[axis] < -h[axis] || origin[axis] > h[axis]) return std::nullopt;
            continue;
        }
        float t1 = (-h[axis] - origin[axis]) / direction[axis];
        float t2 = (h[axis] - origin[axis]) / direction[axis];
        float sign = -1.0f;  // entering through the negative face
        // From x = 5 towards -x with half extent 1, t1 is 6 and t2 is 4; after the swap 4 is the
        // near crossing, through the positive face.
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1.0f;
        }
        if (t1 > entry) {
            entry = t1;
            entryAxis = axis;
            entrySign = sign;
        }
        exit = std::min(exit, t2);
        if (entry > exit) return std::nullopt;
    }
    // A negative entry means the box lies behind the origin or around it.
    if (entryAxis < 0 || entry < 0.0f || entry > maxDistance) return std::nullopt;
    Vector3 normal(0.0f);
    normal[entryAxis] = entrySign;
    return RayHit{entry, box.rotation * normal};
}

// Solves t*t + 2*b*t + c = 0, which needs a unit direction. From z = -5 towards +z at a sphere of
// radius 1 around zero, b is -5, c is 24 and the discriminant 1, so t is 4.
std::optional<Geometry::RayHit> Geometry::RaySphere(const Ray& ray, const Vector3& center, float radius,
                                                    float maxDistance) {
    const Vector3 m = ray.origin - center;
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c <= 0.0f || b > 0.0f) return std::nullopt;  // inside, or pointing away
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance || radius <= 0.0f) return std::nullopt;
    return RayHit{t, (ray.GetPoint(t) - center) / radius};
}

std::optional<Geometry::RayHit> Geometry::RayCapsule(const Ray& ray, const Vector3& a, const Vector3& b,
                                                     float radius, float maxDistance) {
    if (radius <= 0.0f) return std::nullopt;
    const Vector3 closest = ClosestPointOnSegment(a, b, ray.origin);
    // Checked for the whole capsule first, since a ray starting in the body could otherwise report
    // an end sphere it meets from within.
    if (glm::dot(ray.origin - closest, ray.origin - closest) <= radius * radius) return std::nullopt;
    // The capsule is the union of its body and two end spheres; from outside,
    // the nearest entry into any of them is the entry into the capsule.
    std::optional<RayHit> best = RaySphere(ray, a, radius, maxDistance);
    if (auto end = RaySphere(ray, b, radius, maxDistance); end && (!best || end->distance < best->distance))
        best = end;
    const Vector3 segment = b - a;
    const float length = glm::length(segment);
    if (length > EPSILON) {
        const Vector3 axis = segment / length;
        const Vector3 m = ray.origin - a;
        // Without the parts along the axis this is a circle test in the plane across it. The
        // shortened direction is no longer unit, hence the factor qa; near zero the ray runs along
        // the axis and can only hit the end spheres.
        const Vector3 dPerp = ray.direction - glm::dot(ray.direction, axis) * axis;
        const Vector3 mPerp = m - glm::dot(m, axis) * axis;
        const float qa = glm::dot(dPerp, dPerp);
        const float qb = glm::dot(mPerp, dPerp);
        const float qc = glm::dot(mPerp, mPerp) - radius * radius;
        const float discriminant = qb * qb - qa * qc;
        if (qa > EPSILON && discriminant >= 0.0f) {
            const float t = (-qb - std::sqrt(discriminant)) / qa;
            // The quadratic describes an endless cylinder, so a hit counts only if it lies between
            // the two ends.
            const float along = glm::dot(m + ray.direction * t, axis);
            if (t >= 0.0f && t <= maxDistance && along >= 0.0f && along <= length &&
                (!best || t < best->distance)) {
                const Vector3 point = ray.GetPoint(t);
                best = RayHit{t, (point - (a + axis * along)) / radius};
            }
        }
    }
    return best;
}

Vector3 Geometry::ClosestPointOnBox(const OrientedBox& box, const Vector3& point) {
    const Vector3 local = glm::conjugate(box.rotation) * (point - box.center);
    // The clamp leaves a point inside unchanged. Half extents must not be negative, or the limits
    // would cross.
    const Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    return box.center + box.rotation * clamped;
}

Vector3 Geometry::ClosestPointOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
    const Vector3 segment = b - a;
    const float lengthSquared = glm::dot(segment, segment);
    if (lengthSquared <= EPSILON * EPSILON) return a;
    // For a segment from x = 0 to x = 4 and a point at x = 5, 20 / 16 gives 1.25, clamped to 1:
    // the end b.
    const float t = std::clamp(glm::dot(point - a, segment) / lengthSquared, 0.0f, 1.0f);
    return a + segment * t;
}

float Geometry::SegmentBoxDistanceSquared(const Vector3& a, const Vector3& b, const OrientedBox& box) {
    // The distance to a convex shape is convex along a segment, so a golden
    // section search finds its smallest value.
    auto distance = [&](float t) {
        const Vector3 p = a + (b - a) * t;
        const Vector3 q = ClosestPointOnBox(box, p);
        return glm::dot(p - q, p - q);
    };
    // The square of this ratio is one minus the ratio, so after each cut an old probe lies where a
    // new one is needed and each step computes just one distance.
    const float ratio = 0.618034f;
    float low = 0.0f, high = 1.0f;
    float x1 = high - ratio * (high - low), x2 = low + ratio * (high - low);
    float f1 = distance(x1), f2 = distance(x2);
    for (int i = 0; i < 48; ++i) {
        if (f1 < f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - ratio * (high - low);
            f1 = distance(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + ratio * (high - low);
            f2 = distance(x2);
        }
    }
    // The search only closes in on an end of the segment, so both ends are measured directly too.
    return std::min({f1, f2, distance(0.0f), distance(1.0f)});
}

bool Geometry::BoxesOverlap(const OrientedBox& first, const OrientedBox& second) {
    // Separating axes: the three face normals of each box and the nine
    // cross products of their edges.
    Vector3 axesA[3], axesB[3];
    for (int i = 0; i < 3; ++i) {
        axesA[i] = Axis(first.rotation, i);
        axesB[i] = Axis(second.rotation, i);
    }
    const Vector3 between = second.center - first.center;
    auto separated = [&](const Vector3& axis) {
        float ra = 0.0f, rb = 0.0f;
        for (int k = 0; k < 3; ++k) {
            // Sums the box's reach along the axis: with half extents of 1 and a 45 degree turn
            // about z, the reach along x is about 1.414.
            ra += first.halfExtents[k] * std::abs(glm::dot(axesA[k], axis));
            rb += second.halfExtents[k] * std::abs(glm::dot(axesB[k], axis));
        }
        // A little slack so that touching faces count as overlapping.
        const float slack = 1.0e-5f * (ra + rb + 1.0f);
        return std::abs(glm::dot(between, axis)) > ra + rb + slack;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(axesA[i]) || separated(axesB[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vector3 axis = glm::cross(axesA[i], axesB[j]);
            if (glm::dot(axis, axis) < 1.0e-10f) continue;  // parallel edges: covered by the face axes
            // The slack has a fixed part that does not scale with the axis, so the axis must have
            // unit length.
            if (separated(glm::normalize(axis))) return false;
        }
    return true;
}

}  // namespace engine
