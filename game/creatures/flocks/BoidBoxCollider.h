#pragma once
// A box volume, also the bounds of an animal group: its animals stay in the
// group's boxes. The six faces are cached in the order +right, +up,
// +forward, -right, -up, -forward of the object's frame.

#include <array>

#include "engine/core/Math.h"
#include "game/creatures/flocks/BaseBoidCollider.h"

namespace canopy {

class BoidBoxCollider : public BaseBoidCollider {
public:
    // Edge lengths in its own frame, before scaling.
    engine::Vector3 Size{1.0f};

    void CacheData() override;
    // True while the point, grown by the radius, lies inside: each face's
    // signed distance is below the radius.
    bool CheckCollision(const engine::Vector3& objectPosition, float objectRadius) const override;
    // The nearest point of the box; true when the input lay outside.
    bool Clamp(const engine::Vector3& inputWorldPos, engine::Vector3& outputWorldPos) const;
    // A point of the box's frame ((-0.5..0.5) x Size) in the world.
    engine::Vector3 LocalToWorld(const engine::Vector3& local) const;

    const std::array<engine::Vector3, 6>& PlaneCenters() const { return planeCenters; }
    const std::array<engine::Vector3, 6>& PlaneNormals() const { return planeNormals; }

    void ReadFields(const nlohmann::json& fields, engine::SceneReadContext& context) override;

private:
    std::array<engine::Vector3, 6> planeCenters{};
    std::array<engine::Vector3, 6> planeNormals{};
};

}  // namespace canopy
