#pragma once
// Conversions between the engine's float and integer vectors. Float to
// integer truncates towards zero.

#include "engine/core/Math.h"

namespace canopy {

class IVector3Extension {
public:
    // (x, z): the position on the ground plane.
    static engine::Vector2 ToFlatVector2(const engine::Vector3& vector);
    // (x, y, 0), truncated.
    static engine::Vector3Int ToVector3Int(const engine::Vector2& vector);
    // (x, y, 0).
    static engine::Vector3Int ToVector3Int(const engine::Vector2Int& vector);
    // (x, y), truncated.
    static engine::Vector2Int ToVector2Int(const engine::Vector2& vector);
    // (x, y).
    static engine::Vector2Int ToVector2Int(const engine::Vector3Int& vector);
};

}  // namespace canopy
