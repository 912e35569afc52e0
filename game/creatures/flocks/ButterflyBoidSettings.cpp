/*
 * Loads the tuning values of the butterflies from authored data, each under a key equal to its
 * field's name. ButterflyBoid keeps a reference to the loaded object rather than a copy of it.
 */
#include "game/creatures/flocks/ButterflyBoidSettings.h"

#include "engine/assets/AssetReader.h"

namespace canopy {

void ButterflyBoidSettings::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.Read(data, "Acceleration", Acceleration);
    reader.Read(data, "RndVelocityMin", RndVelocityMin);
    reader.Read(data, "RndVelocityMax", RndVelocityMax);
    reader.Read(data, "RndRotationSpeedMin", RndRotationSpeedMin);
    reader.Read(data, "RndRotationSpeedMax", RndRotationSpeedMax);
    reader.Read(data, "MultiplierRndMin", MultiplierRndMin);
    reader.Read(data, "MultiplierRndMax", MultiplierRndMax);
    reader.Read(data, "ObjectRadius", ObjectRadius);
    reader.Read(data, "RndDirAxisY", RndDirAxisY);
    // A fraction of each state's duration, not seconds.
    reader.Read(data, "RndStatePlusMinDurations", RndStatePlusMinDurations);
    reader.Read(data, "StateDurationFlying", StateDurationFlying);
    reader.Read(data, "StateDurationLanded", StateDurationLanded);
    reader.Read(data, "StateDurationTakeOff", StateDurationTakeOff);
    // The key is part of the data format, spelling included; changing it here alone would miss the
    // authored value.
    reader.Read(data, "ProbablityTryLand", ProbablityTryLand);
    reader.Read(data, "LandingSpotMaxDistance", LandingSpotMaxDistance);
    // Degrees above the horizontal; the take-off angle is drawn between the two.
    reader.Read(data, "TakeOffAngleMin", TakeOffAngleMin);
    reader.Read(data, "TakeOffAngleMax", TakeOffAngleMax);
    reader.Read(data, "LandDistanceBias", LandDistanceBias);
    reader.Read(data, "LandTimeout", LandTimeout);
}

}  // namespace canopy
