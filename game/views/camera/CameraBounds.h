#pragma once
// The camera rig's bounds: the colliders on its cameraBoundsMask (the
// CameraBoundsView boxes). A drag beyond them is held back elastically and
// a rig left outside them snaps back toward the nearest one.

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace canopy {

class CameraView;

class CameraBounds {
public:
    static constexpr float MAX_ELASTIC_DISTANCE = 10.0f;
    static constexpr std::size_t BUFFER_SIZE = 100;

    // How a drag beyond the bounds is held back: the share of the finger's
    // movement it keeps and a small push away from the bounds.
    struct Pull {
        float factor = 1.0f;
        engine::Vector3 push{0.0f};
    };

    explicit CameraBounds(CameraView& owner) : owner(owner) {}

    // The drag factor at a distance beyond the bounds.
    static float ElasticFactor(float distanceOutside);

    // The nearest point of the nearest bounds collider; the rig's own
    // position when there are no bounds at all.
    engine::Vector3 ClosestPoint() const;
    bool IsOutOfBounds() const;
    Pull DragPull() const;
    void SnapBack(float deltaTime);

private:
    CameraView& owner;
    mutable std::array<engine::Collider*, BUFFER_SIZE> colliders{};
};

}  // namespace canopy
