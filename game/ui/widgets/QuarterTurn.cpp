/*
 * Rotates an object and rewrites its direct children's layout by the same number of clockwise
 * quarter turns.
 */
#include "game/ui/widgets/QuarterTurn.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace canopy {

namespace {

// Counter-clockwise degrees become clockwise turns from 0 to 3: -90 gives 1, while 90 gives -1,
// which the double modulo wraps to 3.
int ClockwiseTurns(float degrees) {
    const int turns = static_cast<int>(std::lround(-degrees / 90.0f));
    return ((turns % 4) + 4) % 4;
}

void TurnOnce(engine::RectTransform& rect) {
    const engine::Vector2 low = QuarterTurn::TurnPoint(rect.anchorMin);
    const engine::Vector2 high = QuarterTurn::TurnPoint(rect.anchorMax);
    // Turning swaps which corner is lower, so the two are sorted again: anchors (0, 0) to (0.25,
    // 1), a left strip, become (0, 0.75) to (1, 1), a top strip.
    rect.anchorMin = glm::min(low, high);
    rect.anchorMax = glm::max(low, high);
    rect.pivot = QuarterTurn::TurnPoint(rect.pivot);
    rect.anchoredPosition = engine::Vector2(rect.anchoredPosition.y, -rect.anchoredPosition.x);
    rect.sizeDelta = engine::Vector2(rect.sizeDelta.y, rect.sizeDelta.x);
}

}  // namespace

int QuarterTurn::TurnsOf(const engine::SceneObject& object) {
    const engine::Quaternion& q = object.localRotation;
    return ClockwiseTurns(glm::degrees(2.0f * std::atan2(q.z, q.w)));
}

void QuarterTurn::Apply(engine::SceneObject& object, float degrees) {
    // Read before the rotation is overwritten, since only the difference is applied: from -90 to
    // -180 is (2 - 1 + 4) % 4 = 1 turn.
    const int turns = (ClockwiseTurns(degrees) - TurnsOf(object) + 4) % 4;
    object.localRotation = glm::angleAxis(glm::radians(degrees), engine::Vector3(0.0f, 0.0f, 1.0f));
    for (const auto& child : object.Children())
        if (auto* rect = child->GetComponent<engine::RectTransform>())
            for (int i = 0; i < turns; ++i) TurnOnce(*rect);
}

}  // namespace canopy
