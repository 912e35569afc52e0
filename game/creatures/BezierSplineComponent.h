#pragma once
// A path of cubic Bezier segments in its object's space: the points list
// runs anchor, control, control, anchor, ... (3n + 1 points for n
// segments). Characters walk spots that carry one.
//
// Authored field: "points" (list of [x, y, z], local).

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace canopy {

class BezierSplineComponent : public engine::Component {
public:
    std::vector<engine::Vector3> points;

    int SegmentCount() const { return points.size() < 4 ? 0 : static_cast<int>((points.size() - 1) / 3); }
    // The world point and the world direction of travel at t, from 0 (the
    // first anchor) to 1 (the last); t is clamped.
    engine::Vector3 GetPoint(float t) const;
    engine::Vector3 GetTangent(float t) const;
    // The length of the path from 0 to 1, summed over `accuracy` straight steps.
    float GetApproximateLength(int accuracy) const;

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    // The segment holding t and the position within it.
    int Segment(float t, float& local) const;
};

}  // namespace canopy
