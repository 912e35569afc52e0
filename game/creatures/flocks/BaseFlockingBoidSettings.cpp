/*
 * Loads the tuning that BaseFlockingBoid works from, plus the duration and colour fields of a
 * kind's states. The keys match the member names, and values are stored just as they are read.
 */
#include "game/creatures/flocks/BaseFlockingBoidSettings.h"

#include "engine/assets/AssetReader.h"

namespace canopy {

void BaseFlockingBoidSettings::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.Read(data, "ObjectRadius", ObjectRadius);
    reader.Read(data, "MaxSiblingSampling", MaxSiblingSampling);
    reader.Read(data, "BaseAcceleration", BaseAcceleration);
    reader.Read(data, "SprintAcceleration", SprintAcceleration);
    reader.Read(data, "MaxVelocity", MaxVelocity);
    reader.Read(data, "BaseVelocity", BaseVelocity);
    // The two Min and Max pairs bound the random draws in the boid's constructor, so a changed
    // value reaches only boids made afterwards.
    reader.Read(data, "MultiplierRndMin", MultiplierRndMin);
    reader.Read(data, "MultiplierRndMax", MultiplierRndMax);
    reader.Read(data, "SteerSpeedRndMin", SteerSpeedRndMin);
    reader.Read(data, "SteerSpeedRndMax", SteerSpeedRndMax);
    // HandleCruising tests repel, align and attract in that order, so the radii should grow: an
    // AlignRadius no larger than RepelRadius means no sibling is ever aligned with.
    reader.Read(data, "RepelRadius", RepelRadius);
    reader.Read(data, "RepelStrength", RepelStrength);
    reader.Read(data, "AlignRadius", AlignRadius);
    reader.Read(data, "AlignStrength", AlignStrength);
    reader.Read(data, "AlignInfluenceY", AlignInfluenceY);
    reader.Read(data, "AttractRadius", AttractRadius);
    reader.Read(data, "AttractStrength", AttractStrength);
}

// Takes plain references instead of the state, so one function serves every TState and the
// template only forwards.
void BaseFlockingBoidSettings::ReadStateFields(const nlohmann::json& data, engine::FieldReader& reader,
                                               float& durationMin, float& durationMax, engine::Vector4& color) {
    reader.Read(data, "DurationMin", durationMin);
    reader.Read(data, "DurationMax", durationMax);
    reader.ReadColor(data, "GizmoColor", color);
}

}  // namespace canopy
