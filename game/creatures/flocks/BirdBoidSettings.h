#pragma once
// The tuning of a bird flock, shared by its birds: speeds and braking of the
// landing approach, hop and take-off ranges, and the state table saying how
// long each state lasts and which may follow it. Authored under
// "Flocks".

#include <optional>
#include <string_view>
#include <vector>

#include "game/creatures/flocks/BaseFlockingBoidSettings.h"

namespace canopy {

class BirdBoidSettings : public BaseFlockingBoidSettings {
public:
    enum class StateType {
        IdleOnGround = 0,
        TakeOff = 1,
        Land = 2,
        GroundHop = 3,
        Cruising = 4,
        CirclePoint = 5,
        AvoidWall = 6,
    };

    struct State : BaseState<StateType> {
        std::vector<StateType> NextTypes;
    };

    float LandVelocity = 1.5f;
    float MinVelocity = 0.1f;
    std::vector<State> States;
    float CircleRadiusRndMin = 4.0f;
    float CircleRadiusRndMax = 8.0f;
    float MinBrakeForce = 0.5f;
    float MaxBrakeForce = 2.0f;
    float StopDistanceBias = 0.25f;
    // Seconds an approach may take before the bird gives up its perch.
    float LandTimeout = 10.0f;
    // Draws of a next state after a landing found no perch, before cruising.
    int MaxLandRetries = 3;
    float LandingSpotMaxDistance = 15.0f;
    float GroundHopRadiusMin = 0.5f;
    float GroundHopRadiusMax = 2.0f;
    float GroundHopMoveSpeed = 0.5f;
    float GroundHopHopDistance = 0.5f;
    float GroundHopHopHeight = 0.25f;
    float TakeOffAngleMin = 25.0f;
    float TakeOffAngleMax = 65.0f;
    float TakeOffTouchRadius = 5.0f;

    // The first entry of that type, or a stand-in (reported once) that
    // leads back to cruising.
    const State& GetStateByType(StateType type) const;

    static std::string_view ToString(StateType type);
    static std::optional<StateType> StateTypeFromString(std::string_view name);

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

private:
    mutable unsigned missingReported = 0;  // one bit per state type
};

}  // namespace canopy
