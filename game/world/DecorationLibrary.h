#pragma once
// Every decoration type in catalogue order, authored as the resource
// "DecorationLibrary": {"List": ["<guid>", ...]}. Saves name a decoration's
// type by its guid and find it again here.

#include <string>
#include <vector>

#include "game/core/SerializableType.h"

namespace canopy {

class DecorationType;

class DecorationLibrary : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "DecorationLibrary";

    // Loaded on first use and kept; none when the resource is missing.
    static const DecorationLibrary* Instance();

    std::vector<const DecorationType*> List;

    // The first listed type whose guid equals the text exactly (letter case
    // counts), or none.
    const DecorationType* FindByGuid(const std::string& guid) const;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
