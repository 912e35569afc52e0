#pragma once
// A named landmark with its jobs. Saves written by earlier builds may name
// these assets, so they stay readable; the game itself offers no landmark
// jobs through them.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/SerializableType.h"

namespace canopy {

class JobType;

class LandmarkType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Landmarks";

    std::string LandmarkName;
    std::string Image;
    std::vector<const JobType*> JobTypes;
    std::string JoblessClickText;

    std::vector<const JobType*> Jobs() const { return JobTypes; }
    engine::Vector3 JobWorldPosition() const { return engine::Vector3(0.0f); }
    const std::string& LandmarkTitle() const { return LandmarkName; }
    const std::string& Sprite() const { return Image; }

    static std::vector<const LandmarkType*> All();

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
