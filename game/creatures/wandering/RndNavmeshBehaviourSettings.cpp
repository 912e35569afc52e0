/*
 * Loads the tuning values of a wandering group from asset data, each under a key spelled like its
 * field. The keys are part of the asset format, so renaming one here means that existing assets no
 * longer match it.
 */
#include "game/creatures/wandering/RndNavmeshBehaviourSettings.h"

#include "engine/assets/AssetReader.h"

namespace canopy {

void RndNavmeshBehaviourSettings::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.Read(data, "RndObjectSizeMin", RndObjectSizeMin);
    reader.Read(data, "RndObjectSizeMax", RndObjectSizeMax);
    reader.Read(data, "RndSpeedMin", RndSpeedMin);
    reader.Read(data, "RndSpeedMax", RndSpeedMax);
    reader.Read(data, "IdleDurationMin", IdleDurationMin);
    reader.Read(data, "IdleDurationMax", IdleDurationMax);
    // The mammal group draws the wait between two top-ups from this pair; the defaults give 30 to
    // 60 seconds.
    reader.Read(data, "MinSpawnTimer", MinSpawnTimer);
    reader.Read(data, "MaxSpawnTimer", MaxSpawnTimer);
    reader.Read(data, "TimeBeforeDissolving", TimeBeforeDissolving);
    reader.Read(data, "MaxSampleAttempts", MaxSampleAttempts);
    reader.Read(data, "MaxSampleDistance", MaxSampleDistance);
    reader.Read(data, "NormalSampleDistance", NormalSampleDistance);
    reader.Read(data, "MoveRangeMax", MoveRangeMax);
    reader.Read(data, "MoveRangeMin", MoveRangeMin);
    reader.Read(data, "RaycastMask", RaycastMask);
    reader.Read(data, "RaycastStartOffset", RaycastStartOffset);
    reader.Read(data, "RaycastDistance", RaycastDistance);
}

}  // namespace canopy
