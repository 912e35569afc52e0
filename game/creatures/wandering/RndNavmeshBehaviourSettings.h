#pragma once
// Tuning shared by a wandering group and its agents: their sizes, speeds,
// rests, how far they look for their next point and the ground tilt ray.

#include <cstdint>

#include "game/core/SerializableType.h"

namespace canopy {

class RndNavmeshBehaviourSettings : public SerializableType {
public:
    float RndObjectSizeMin = 0.1f;
    float RndObjectSizeMax = 0.2f;
    float RndSpeedMin = 1.0f;
    float RndSpeedMax = 2.0f;
    float IdleDurationMin = 2.0f;
    float IdleDurationMax = 8.0f;
    float MinSpawnTimer = 30.0f;
    float MaxSpawnTimer = 60.0f;
    float TimeBeforeDissolving = 5.0f;
    int MaxSampleAttempts = 10;
    float MaxSampleDistance = 1.0f;
    float NormalSampleDistance = 0.1f;
    // Either bound may be the larger.
    float MoveRangeMax = 0.5f;
    float MoveRangeMin = 2.0f;
    std::uint32_t RaycastMask = 0;
    float RaycastStartOffset = 0.1f;
    float RaycastDistance = 0.2f;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
