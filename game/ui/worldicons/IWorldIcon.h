#pragma once
// What every icon of the world-icon overlay offers: its kind, its own
// object in the overlay, the world point it stands over, and whether it
// shows under a mask of kinds.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace canopy {

// Icon kinds as flags; a mask is any combination (All: every kind).
enum class WorldIconType : std::int32_t {
    None = 0,
    JobStatus = 1,
    Generic = 2,
    Order = 4,
    RaidNode = 8,
    Raid = 16,
    FruitJobStatus = 32,
    JobDone = 64,
    FruitJobDone = 128,
    Watering = 256,
    All = -1,
};

constexpr WorldIconType operator|(WorldIconType a, WorldIconType b) {
    return static_cast<WorldIconType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// The two share a kind.
constexpr bool Intersects(WorldIconType a, WorldIconType b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}
constexpr bool Intersects(WorldIconType a, int b) { return (static_cast<std::int32_t>(a) & b) != 0; }

class IWorldIcon {
public:
    virtual ~IWorldIcon() = default;
    virtual WorldIconType GetWorldIconType() const = 0;
    virtual engine::SceneObject& IconObject() = 0;
    virtual engine::Vector3 GetTargetPosition() const = 0;
    virtual void UpdateIconVisibility(WorldIconType visibleIconTypes) = 0;
};

}  // namespace canopy
