#pragma once
// The shared registry of content that code in many places needs by role:
// special item types, the progression keys that gate features, and the like.
// Authored once as the resource "AssetReferences".

#include "game/core/SerializableType.h"
#include "game/world/ProgressionKey.h"

namespace canopy {

class ItemType;

class AssetReferences : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "AssetReferences";

    // The loaded asset, or none when the resource is missing.
    static const AssetReferences* Instance();

    // Rain falls only while this key is held.
    ProgressionKey RainUnlockedKey;
    const ItemType* HardCurrencyItemType = nullptr;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // Reads an authored key: a guid text or {"guid": text}.
    static ProgressionKey ReadKey(const nlohmann::json& data, const char* field);
};

}  // namespace canopy
