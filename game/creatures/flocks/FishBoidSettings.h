#pragma once
// The tuning of a fish school, shared by its fish: the reach and turn boost
// of a scare and how long avoiding a wall and a scare last. Authored under
// "Flocks".

#include <optional>
#include <string_view>
#include <vector>

#include "game/creatures/flocks/BaseFlockingBoidSettings.h"

namespace canopy {

class FishBoidSettings : public BaseFlockingBoidSettings {
public:
    enum class StateType { Cruising = 0, AvoidWall = 1, Scared = 2 };

    struct State : BaseState<StateType> {};

    std::vector<State> States;
    float StateScaredRadius = 2.0f;
    float StateScaredSteerSpeedMultiplier = 4.0f;

    // The first entry of that type, or a stand-in of the default durations.
    const State& GetStateByType(StateType type) const;

    static std::string_view ToString(StateType type);
    static std::optional<StateType> StateTypeFromString(std::string_view name);

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
