/*
 * Reads a flock's tuning and answers state lookups for its birds. Read turns the authored state
 * names into enum values through one name table, and GetStateByType later finds a state's entry or
 * falls back to a built-in one. A lookup therefore always yields a usable state, even from an
 * incomplete table.
 */
#include "game/creatures/flocks/BirdBoidSettings.h"

#include <array>
#include <string>
#include <utility>

#include "engine/assets/AssetReader.h"
#include "engine/core/Log.h"

namespace canopy {

namespace {

using StateType = BirdBoidSettings::StateType;

// The rows must stay in the order of the enum values, from 0 without gaps. GetStateByType builds
// its fallbacks by row but picks them by enum value.
constexpr std::array<std::pair<StateType, std::string_view>, 7> STATE_NAMES{{
    {StateType::IdleOnGround, "IdleOnGround"},
    {StateType::TakeOff, "TakeOff"},
    {StateType::Land, "Land"},
    {StateType::GroundHop, "GroundHop"},
    {StateType::Cruising, "Cruising"},
    {StateType::CirclePoint, "CirclePoint"},
    {StateType::AvoidWall, "AvoidWall"},
}};

BirdBoidSettings::State StandIn(StateType type) {
    BirdBoidSettings::State state;
    state.Type = type;
    state.NextTypes = {StateType::Cruising};
    return state;
}

}  // namespace

// Returns a reference that birds hold on to. It points into States or into the static fallbacks,
// so changing States while birds exist would leave them with dangling pointers. If a type is
// listed twice, the first entry wins.
const BirdBoidSettings::State& BirdBoidSettings::GetStateByType(StateType type) const {
    for (const State& state : States)
        if (state.Type == type) return state;
    // Built on the first miss and shared by all settings objects, since the fallbacks hold nothing
    // specific to one of them.
    static const std::array<State, STATE_NAMES.size()> standIns = [] {
        std::array<State, STATE_NAMES.size()> made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = StandIn(STATE_NAMES[i].first);
        return made;
    }();
    // Each type has its own bit, for example Land (2) uses 1 << 2 = 4, so every missing type is
    // warned about once per settings object. The mask is mutable because the lookup is const.
    const unsigned bit = 1u << static_cast<unsigned>(type);
    if (!(missingReported & bit))
        engine::Log::Warning("Bird settings '" + Name() + "' have no state " + std::string(ToString(type)));
    missingReported |= bit;
    return standIns[static_cast<std::size_t>(type)];
}

std::string_view BirdBoidSettings::ToString(StateType type) {
    for (const auto& [value, name] : STATE_NAMES)
        if (value == type) return name;
    return "?";
}

// The match is exact, including upper and lower case; an unlisted name gives nullopt and leaves
// the reaction to the caller.
std::optional<BirdBoidSettings::StateType> BirdBoidSettings::StateTypeFromString(std::string_view name) {
    for (const auto& [value, text] : STATE_NAMES)
        if (text == name) return value;
    return std::nullopt;
}

void BirdBoidSettings::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    BaseFlockingBoidSettings::Read(data, reader);
    reader.Read(data, "LandVelocity", LandVelocity);
    reader.Read(data, "MinVelocity", MinVelocity);
    reader.Read(data, "CircleRadiusRndMin", CircleRadiusRndMin);
    reader.Read(data, "CircleRadiusRndMax", CircleRadiusRndMax);
    reader.Read(data, "MinBrakeForce", MinBrakeForce);
    reader.Read(data, "MaxBrakeForce", MaxBrakeForce);
    reader.Read(data, "StopDistanceBias", StopDistanceBias);
    reader.Read(data, "LandTimeout", LandTimeout);
    reader.Read(data, "MaxLandRetries", MaxLandRetries);
    reader.Read(data, "LandingSpotMaxDistance", LandingSpotMaxDistance);
    reader.Read(data, "GroundHopRadiusMin", GroundHopRadiusMin);
    reader.Read(data, "GroundHopRadiusMax", GroundHopRadiusMax);
    reader.Read(data, "GroundHopMoveSpeed", GroundHopMoveSpeed);
    reader.Read(data, "GroundHopHopDistance", GroundHopHopDistance);
    reader.Read(data, "GroundHopHopHeight", GroundHopHopHeight);
    reader.Read(data, "TakeOffAngleMin", TakeOffAngleMin);
    reader.Read(data, "TakeOffAngleMax", TakeOffAngleMax);
    reader.Read(data, "TakeOffTouchRadius", TakeOffTouchRadius);
    reader.Records(data, "States", "a list of states", "a state", States,
                   [&reader](const nlohmann::json& entry, const std::string&, State& state) {
                       reader.ReadName(entry, "Type", state.Type, &StateTypeFromString, "bird state");
                       ReadState(entry, reader, state);
                       std::vector<std::string> next;
                       reader.Read(entry, "NextTypes", next);
                       // An unknown follower is reported and left out while the others stay. Order
                       // and repeats are kept, and repeats raise a state's chance of being drawn.
                       // If no name remains, BirdBoid goes on to cruising.
                       for (const std::string& name : next) {
                           if (const auto type = StateTypeFromString(name))
                               state.NextTypes.push_back(*type);
                           else
                               reader.Error("NextTypes", "unknown bird state '" + name + "'");
                       }
                   });
}

}  // namespace canopy
