#pragma once
// Every achievement of the game, in the order of the achievements screen,
// authored as the resource "AchievementLibrary": {"List": ["<guid>", ...]}.

#include <string>
#include <vector>

#include "game/core/SerializableType.h"

namespace canopy {

class AchievementType;

class AchievementLibrary : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "AchievementLibrary";

    // Loaded on first use and kept; none when the resource is missing.
    static const AchievementLibrary* Instance();

    std::vector<const AchievementType*> List;

    // The first listed type with the guid, or none.
    const AchievementType* FindByGuid(const std::string& guid) const;
    // Every listed type leaves its event: the static signals outlive the
    // runtime that holds the types.
    void StopListening() const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
