#pragma once
// The authoring catalogue of progression keys with readable labels,
// the resource "ProgressionKeys". Keys missing from it are still valid.

#include <string>
#include <vector>

#include "game/core/SerializableType.h"

namespace canopy {

class ProgressionKeys : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "ProgressionKeys";

    struct Key {
        std::string Guid;
        std::string Label;
    };

    static const ProgressionKeys* Instance();

    bool HasKey(const std::string& guid) const { return GetKey(guid) != nullptr; }
    const Key* GetKey(const std::string& guid) const;
    // The label of the key, or the guid itself when the catalogue lacks it.
    static std::string LabelOf(const std::string& guid);

    std::vector<Key> Keys;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
