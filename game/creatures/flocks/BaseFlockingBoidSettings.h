#pragma once
// Tuning shared by the boids of one group; the birds' and fish's settings
// derive from it and read these fields first.

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/core/SerializableType.h"

namespace engine {
class FieldReader;
}

namespace canopy {

class BaseFlockingBoidSettings : public SerializableType {
public:
    // How long a kind stays in one of its states.
    template <class TState> struct BaseState {
        TState Type{};
        float DurationMin = 1.0f;
        float DurationMax = 2.0f;
        engine::Vector4 GizmoColor{1.0f};

        float DrawDuration(engine::Random& random) const { return random.Range(DurationMin, DurationMax); }
    };

    float ObjectRadius = 0.25f;
    int MaxSiblingSampling = 10;
    float BaseAcceleration = 1.0f;
    float SprintAcceleration = 1.0f;
    float MaxVelocity = 1.0f;
    float BaseVelocity = 0.5f;
    float MultiplierRndMin = 0.8f;
    float MultiplierRndMax = 1.2f;
    float SteerSpeedRndMin = 90.0f;
    float SteerSpeedRndMax = 180.0f;
    float RepelRadius = 0.5f;
    float RepelStrength = 1.0f;
    float AlignRadius = 2.0f;
    float AlignStrength = 0.333f;
    float AlignInfluenceY = 1.0f;
    float AttractRadius = 5.0f;
    float AttractStrength = 0.1f;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
    // A state's durations and colour; its Type is the kind's to read.
    template <class TState>
    static void ReadState(const nlohmann::json& data, engine::FieldReader& reader, BaseState<TState>& state) {
        ReadStateFields(data, reader, state.DurationMin, state.DurationMax, state.GizmoColor);
    }

private:
    static void ReadStateFields(const nlohmann::json& data, engine::FieldReader& reader, float& durationMin,
                                float& durationMax, engine::Vector4& color);
};

}  // namespace canopy
