#pragma once
// One placed decoration: what it is and the pose of its view in the world.
// Saved in the world's list, in the order the player placed them.

#include "engine/core/Math.h"

namespace canopy {

class DecorationType;

class Decoration {
public:
    explicit Decoration(const DecorationType* type = nullptr, engine::Vector3 position = engine::Vector3(0.0f),
                        engine::Quaternion rotation = engine::IdentityRotation())
        : Type(type), WorldPosition(position), Rotation(rotation) {}

    // None when its asset is gone; start-up drops such a record.
    const DecorationType* Type;
    engine::Vector3 WorldPosition;
    engine::Quaternion Rotation;
};

}  // namespace canopy
