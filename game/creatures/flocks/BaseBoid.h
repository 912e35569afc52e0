#pragma once
// One simulated animal of a flock: a plain object with a position, a
// heading and a speed, stepped once a frame by the FlockGridManager and
// drawn as one particle by its group. The group's boxes are the region it
// stays in.

#include <span>

#include "engine/core/Math.h"
#include "game/creatures/flocks/IFlockGridEntry.h"

namespace canopy {

class BoidBoxCollider;
class FlockGridManager;

class BaseBoid : public IFlockGridEntry {
public:
    explicit BaseBoid(std::span<BoidBoxCollider* const> bounds) : bounds(bounds) {}

    int UniqueID() const override { return uniqueID; }
    void SetUniqueID(int id) override { uniqueID = id; }
    engine::Vector3 Position() const override { return position; }

    // The per-frame step.
    virtual void Update(float deltaTime, FlockGridManager& manager) = 0;

    // Whether the position, grown by the radius, lies inside any box.
    bool CheckBoundsCollision(const engine::Vector3& at, float objectRadius) const;
    // The cached centre of the box nearest the position; the origin without boxes.
    engine::Vector3 GetClosestBoundsCenter(const engine::Vector3& at) const;
    std::span<BoidBoxCollider* const> Bounds() const { return bounds; }

    engine::Vector3 position{0.0f};
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    float velocity = 0.0f;

protected:
    std::span<BoidBoxCollider* const> bounds;

private:
    int uniqueID = 0;
};

}  // namespace canopy
