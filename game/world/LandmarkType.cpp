/*
 * Reads landmark assets: Read takes the texts and job references from JSON, falling back to empty
 * strings, and All loads every landmark found under RESOURCE_FOLDER.
 */
#include "game/world/LandmarkType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/world/JobType.h"

namespace canopy {

std::vector<const LandmarkType*> LandmarkType::All() {
    return engine::Runtime::Current().Assets().LoadAll<LandmarkType>(RESOURCE_FOLDER);
}

void LandmarkType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    LandmarkName = reader.Value(data, "LandmarkName", "");
    Image = reader.Value(data, "Image", "");
    JoblessClickText = reader.Value(data, "JoblessClickText", "");
    reader.ReferenceList(data, "JobTypes", JobTypes);
}

}  // namespace canopy
