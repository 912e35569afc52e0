/*
 * Loads the settings of a fish school and looks up its states by type. Read fills the list and
 * reports each state type without an entry, while GetStateByType still answers for a missing one
 * with a default state. Names and enum values are translated through one table.
 */
#include "game/creatures/flocks/FishBoidSettings.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/assets/AssetReader.h"

namespace canopy {

namespace {

using StateType = FishBoidSettings::StateType;

constexpr std::array<std::pair<StateType, std::string_view>, 3> STATE_NAMES{{
    {StateType::Cruising, "Cruising"},
    {StateType::AvoidWall, "AvoidWall"},
    {StateType::Scared, "Scared"},
}};

}  // namespace

// The first entry of a type wins over duplicates. FishBoid keeps a pointer to the result, so
// States must not change while fish use it.
const FishBoidSettings::State& FishBoidSettings::GetStateByType(StateType type) const {
    for (const State& state : States)
        if (state.Type == type) return state;
    // Built once, on the first miss, and static so that the returned reference stays valid.
    static const std::array<State, STATE_NAMES.size()> standIns = [] {
        std::array<State, STATE_NAMES.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i].Type = STATE_NAMES[i].first;
        return made;
    }();
    return standIns[static_cast<std::size_t>(type)];
}

std::string_view FishBoidSettings::ToString(StateType type) {
    for (const auto& [value, name] : STATE_NAMES)
        if (value == type) return name;
    return "?";
}

std::optional<FishBoidSettings::StateType> FishBoidSettings::StateTypeFromString(std::string_view name) {
    for (const auto& [value, text] : STATE_NAMES)
        if (text == name) return value;
    return std::nullopt;
}

void FishBoidSettings::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    BaseFlockingBoidSettings::Read(data, reader);
    reader.Read(data, "StateScaredRadius", StateScaredRadius);
    reader.Read(data, "StateScaredSteerSpeedMultiplier", StateScaredSteerSpeedMultiplier);
    reader.Records(data, "States", "a list of states", "a state", States,
                   [&reader](const nlohmann::json& entry, const std::string&, State& state) {
                       reader.ReadName(entry, "Type", state.Type, &StateTypeFromString, "fish state");
                       ReadState(entry, reader, state);
                   });
    // Runs after the list is read, so an empty list reports all three states.
    for (const auto& entry : STATE_NAMES)
        if (std::none_of(States.begin(), States.end(), [&entry](const State& s) { return s.Type == entry.first; }))
            reader.Error("States", "no entry for the state " + std::string(entry.second));
}

}  // namespace canopy
