#include "game/core/IVector3Extension.h"

#include <cmath>
#include <limits>

namespace canopy {
namespace {

// Truncates towards zero. NaN gives 0 and values outside int range are
// clamped: converting either to int directly would be undefined.
int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

engine::Vector2 IVector3Extension::ToFlatVector2(const engine::Vector3& vector) {
    return engine::Vector2(vector.x, vector.z);
}

engine::Vector3Int IVector3Extension::ToVector3Int(const engine::Vector2& vector) {
    return engine::Vector3Int(TruncateToInt(vector.x), TruncateToInt(vector.y), 0);
}

engine::Vector3Int IVector3Extension::ToVector3Int(const engine::Vector2Int& vector) {
    return engine::Vector3Int(vector.x, vector.y, 0);
}

engine::Vector2Int IVector3Extension::ToVector2Int(const engine::Vector2& vector) {
    return engine::Vector2Int(TruncateToInt(vector.x), TruncateToInt(vector.y));
}

engine::Vector2Int IVector3Extension::ToVector2Int(const engine::Vector3Int& vector) {
    return engine::Vector2Int(vector.x, vector.y);
}

}  // namespace canopy
