/*
 * Evaluates a chain of cubic Bezier curves through a single parameter t. Segment turns t into a
 * segment index and a position within it, GetPoint and GetTangent compute there in local space and
 * convert to world space, and GetApproximateLength adds up distances between GetPoint samples.
 */
#include "game/creatures/BezierSplineComponent.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneReadContext.h"

namespace canopy {

int BezierSplineComponent::Segment(float t, float& local) const {
    const int count = SegmentCount();
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count);
    // The cap matters at t = 1: with 2 segments scaled is 2, which becomes segment 1 at local 1
    // instead of a segment past the end. Callers must rule out zero segments first.
    const int segment = std::min(static_cast<int>(std::floor(scaled)), count - 1);
    local = scaled - static_cast<float>(segment);
    return segment;
}

engine::Vector3 BezierSplineComponent::GetPoint(float t) const {
    if (SegmentCount() == 0) return GetSceneObject().WorldPosition();
    float u = 0.0f;
    // Neighbouring segments share an anchor, so each starts 3 points on: segment 1 uses points 3
    // to 6.
    const std::size_t i = static_cast<std::size_t>(Segment(t, u)) * 3;
    const float v = 1.0f - u;
    const engine::Vector3 local = v * v * v * points[i] + 3.0f * v * v * u * points[i + 1] +
                                  3.0f * v * u * u * points[i + 2] + u * u * u * points[i + 3];
    return GetSceneObject().LocalToWorld() * engine::Vector4(local, 1.0f);
}

engine::Vector3 BezierSplineComponent::GetTangent(float t) const {
    if (SegmentCount() == 0) return GetSceneObject().WorldRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
    float u = 0.0f;
    const std::size_t i = static_cast<std::size_t>(Segment(t, u)) * 3;
    const float v = 1.0f - u;
    const engine::Vector3 local = 3.0f * v * v * (points[i + 1] - points[i]) +
                                  6.0f * v * u * (points[i + 2] - points[i + 1]) +
                                  3.0f * u * u * (points[i + 3] - points[i + 2]);
    // The w of 0 leaves out the object's translation, as this is a direction; GetPoint uses 1.
    const engine::Vector3 world = GetSceneObject().LocalToWorld() * engine::Vector4(local, 0.0f);
    const float length = glm::length(world);
    // The derivative vanishes where, for example, a control point lies on its anchor at a
    // segment's end; world +Z then avoids a division by zero.
    return length > 0.0f ? world / length : engine::Vector3(0.0f, 0.0f, 1.0f);
}

float BezierSplineComponent::GetApproximateLength(int accuracy) const {
    // An accuracy below 1 counts as one step. Straight steps cut the curve's corners, so a low
    // accuracy tends to come out short.
    const int steps = std::max(accuracy, 1);
    float length = 0.0f;
    engine::Vector3 previous = GetPoint(0.0f);
    for (int step = 1; step <= steps; ++step) {
        const engine::Vector3 next = GetPoint(static_cast<float>(step) / static_cast<float>(steps));
        length += glm::distance(previous, next);
        previous = next;
    }
    return length;
}

void BezierSplineComponent::ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) {
    context.Read(fields, "points", points);
    // SegmentCount rounds down, which exposes leftovers: 7 points give 2 segments and pass, while
    // 6 give 1 segment, which needs 4, and are reported.
    if (!points.empty() && SegmentCount() * 3 + 1 != static_cast<int>(points.size()))
        context.Error("points", "expected 3n + 1 points (anchor, control, control, anchor...)");
}

}  // namespace canopy
