#pragma once
// The shared registry of content that code in many places needs by role:
// common icons, sound event paths, colours, materials, special item, tree,
// hole and character types, the progression keys that gate features, and
// the daily quest's reward. Authored once as the resource "AssetReferences".

#include <string>
#include <vector>

#include "game/core/ProgressionKey.h"
#include "game/core/SerializableType.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace canopy {

class CharacterType;
class HoleEntityType;
class ItemType;
class TreeType;

class AssetReferences : public SerializableType {
public:
    static constexpr const char* RESOURCE_PATH = "AssetReferences";

    // An item type and an amount as authored; the daily quest pays it.
    struct ItemAmount {
        const ItemType* itemType = nullptr;
        int amount = 0;
    };

    // The loaded asset, or none when the resource is missing.
    static const AssetReferences* Instance();

    // icons (sprite names)
    std::string ExperienceIcon;
    std::string EcoPointsIcon;
    std::string CheckmarkIcon;
    std::string CheckmarkGrayedIcon;
    std::string InspectIcon;
    std::string WaterIcon;
    std::string RetirementIcon;
    std::string EncyclopediaIcon;

    // sound event paths
    std::string SoundpathUINegative;
    std::string SoundpathUIClick;
    std::string SoundpathPlaceResource;
    std::string SoundpathJobAssign;
    std::string SoundpathJobDone;
    std::string SoundpathJobComplete;
    std::string SoundpathFogEvent;
    std::string SoundpathHarvestWater;
    std::string SoundpathWorldOrderComplete;
    std::string SoundpathEncyclopediaPieceUnlock;

    // colours and materials (names)
    std::string ColorSufficientResources;
    std::string ColorInsufficientResources;
    int FogLayer = 0;
    std::string TreeDefaultMaterial;
    std::string TreeHighlightMaterial;
    std::string TreeRetireMaterial;
    std::vector<std::string> AreaTileColors;
    std::string MaterialRainforestBase;
    std::string MaterialRainforestTeleport;
    std::string MaterialSilouetteUI;
    std::string MaterialFogTransparentDepth;
    std::string PooledEffectAnimalFound;

    // special types
    const TreeType* BananaTreeType = nullptr;
    const TreeType* WaterTreeType = nullptr;
    const TreeType* PioneerTreeType = nullptr;
    const canopy::HoleEntityType* HoleEntityType = nullptr;
    const ItemType* WaterItemType = nullptr;
    const ItemType* CoinItemType = nullptr;
    const ItemType* HardCurrencyItemType = nullptr;
    const CharacterType* CocoCharacterType = nullptr;
    // The tile of an empty grid cell.
    std::string HexagonTileDefault = "HexagonTileDefault";

    // gating keys
    ProgressionKey PlantingLockedKey;
    ProgressionKey DestructablesLockedKey;
    ProgressionKey DestructablesLockedWhilePlantableSpotIsAvailableOrHasEssentialTreesKey;
    // Rain falls only while this key is held.
    ProgressionKey RainUnlockedKey;
    ProgressionKey RaidsUnlockedKey;

    ItemAmount DailyQuestReward;

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;

    // Reads an authored key: a guid text or {"guid": text}.
    static ProgressionKey ReadKey(engine::FieldReader& reader, const nlohmann::json& data, const char* field);
    static std::vector<ProgressionKey> ReadKeys(engine::FieldReader& reader, const nlohmann::json& data,
                                                const char* field);
};

}  // namespace canopy
