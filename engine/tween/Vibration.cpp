/*
 * Turns a progress of 0 to 1 into a vector offset for punches and shakes. Both space their
 * waypoints evenly in progress, with zero at either end, and Segment finds the pair to blend
 * between. Punch works its waypoints out afresh on each call and keeps no state. A shake takes two
 * steps: ShakePoints draws the random points once, then Shake samples that same list on every
 * call.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float PI = 3.14159265358979f;
constexpr int MAX_VIBRATO = 1000;

// Which segment of `segments` equal ones the progress is in, and how far.
void Segment(float progress, int segments, int& index, float& local) {
    const float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    const float whole = std::floor(scaled);
    // Progress 1 would land one past the last segment, so it becomes the end of the last: with 5
    // segments, 0.5 gives index 2 and local 0.5, and 1 gives index 4 and local 1.
    index = std::clamp(static_cast<int>(whole), 0, segments - 1);
    local = std::clamp(scaled - static_cast<float>(index), 0.0f, 1.0f);
}

Vector3 RandomUnit(Random& random) {
    // Uniform on the sphere: a random height and a random angle around it.
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * PI);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(ring * std::cos(angle), ring * std::sin(angle), z);
}

Vector3 AnyPerpendicular(const Vector3& v) {
    // Crossing with a nearly parallel axis gives a vector too short to normalize well, so a unit
    // vector close to x takes y instead.
    const Vector3 other = std::abs(v.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    return glm::normalize(glm::cross(v, other));
}

}  // namespace

// At least 1, since Punch and ShakePoints divide by the count.
int Vibration::Count(int vibrato) { return std::clamp(vibrato, 1, MAX_VIBRATO); }

Vector3 Vibration::Punch(const Vector3& punch, float progress, int vibrato, float elasticity) {
    // Written as a negation so that a NaN progress also gives zero.
    if (!(progress > 0.0f) || progress >= 1.0f) return Vector3(0.0f);
    const int swings = Count(vibrato);
    const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
    // Waypoint 0 and the last are the start; swing k reaches (swings-k+1)/swings
    // of the punch, away on odd swings, back past the start on even ones.
    auto waypoint = [&](int k) {
        if (k <= 0 || k > swings) return Vector3(0.0f);
        // With 4 swings and elasticity 1 the waypoints are 0, 1, -3/4, 1/2, -1/4 and 0 times the
        // punch.
        const float size = static_cast<float>(swings - k + 1) / static_cast<float>(swings);
        return punch * (k % 2 == 1 ? size : -size * bounce);
    };
    int index = 0;
    float local = 0.0f;
    Segment(progress, swings + 1, index, local);
    const float smooth = (1.0f - std::cos(PI * local)) / 2.0f;
    return glm::mix(waypoint(index), waypoint(index + 1), smooth);
}

std::vector<Vector3> Vibration::ShakePoints(const Vector3& strength, int vibrato, float randomness, bool fadeOut,
                                            Random& random) {
    const int count = Count(vibrato);
    // std::clamp lets NaN through, so it is replaced first.
    const float spread = glm::radians(std::clamp(std::isnan(randomness) ? 0.0f : randomness, 0.0f, 180.0f));
    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    Vector3 direction = RandomUnit(random);
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            // Roughly back the other way, turned by up to `randomness`.
            const Vector3 back = -direction;
            // Spinning the perpendicular around back picks the side the turn leans to; the next
            // line picks how far it turns.
            const Vector3 axis = glm::angleAxis(random.Range(0.0f, 2.0f * PI), back) * AnyPerpendicular(back);
            direction = glm::normalize(glm::angleAxis(random.Range(0.0f, spread), axis) * back);
        }
        // With 4 points the fading sizes are 1, 0.75, 0.5 and 0.25.
        const float size = fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        points.push_back(strength * direction * size);
    }
    return points;
}

Vector3 Vibration::Shake(const std::vector<Vector3>& points, float progress) {
    if (points.empty() || !(progress > 0.0f) || progress >= 1.0f) return Vector3(0.0f);
    const int segments = static_cast<int>(points.size()) + 1;
    int index = 0;
    float local = 0.0f;
    Segment(progress, segments, index, local);
    auto at = [&](int k) {
        return k <= 0 || k > static_cast<int>(points.size()) ? Vector3(0.0f) : points[static_cast<std::size_t>(k - 1)];
    };
    return glm::mix(at(index), at(index + 1), local);
}

}  // namespace engine
