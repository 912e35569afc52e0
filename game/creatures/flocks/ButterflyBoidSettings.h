#pragma once
// The tuning of a butterfly group, shared by its butterflies: flying speeds
// and turn rates, how long each state lasts, how likely a landing is tried
// and how far a perch may be. Authored under "Flocks".

#include "game/core/SerializableType.h"

namespace canopy {

class ButterflyBoidSettings : public SerializableType {
public:
    float Acceleration = 1.0f;
    float RndVelocityMin = 0.5f;
    float RndVelocityMax = 1.0f;
    float RndRotationSpeedMin = 180.0f;
    float RndRotationSpeedMax = 720.0f;
    float MultiplierRndMin = 0.8f;
    float MultiplierRndMax = 1.2f;
    float ObjectRadius = 0.25f;
    float RndDirAxisY = 0.5f;
    float RndStatePlusMinDurations = 0.333f;
    float StateDurationFlying = 1.0f;
    float StateDurationLanded = 2.0f;
    float StateDurationTakeOff = 2.0f;
    float ProbablityTryLand = 0.5f;
    float LandingSpotMaxDistance = 10.0f;
    float TakeOffAngleMin = 25.0f;
    float TakeOffAngleMax = 65.0f;
    float LandDistanceBias = 0.25f;
    // Seconds an approach may take before the butterfly gives its perch up
    // (one that turns too wide for the arrival distance circles it).
    float LandTimeout = 8.0f;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
