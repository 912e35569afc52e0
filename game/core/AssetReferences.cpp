/*
 * Fills the shared content registry from its authored JSON and hands out the loaded asset. Read
 * takes the data in groups: the plain texts through one table, then references to registered
 * types, then the progression keys, and last the nested reward. ReadKey and ReadKeys use no
 * member, so other asset readers can call them for their own fields, while Read itself uses only
 * ReadKey.
 */
#include "game/core/AssetReferences.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {
namespace {

}  // namespace

// Looks the asset up at each call and keeps no pointer here, so the result follows whichever
// runtime is current.
const AssetReferences* AssetReferences::Instance() {
    return engine::Runtime::Current().Assets().Load<AssetReferences>(RESOURCE_PATH);
}

// A key comes back in every case: if ReadGuid leaves guid untouched, the key is built from the
// empty text it started with.
ProgressionKey AssetReferences::ReadKey(engine::FieldReader& reader, const nlohmann::json& data, const char* field) {
    std::string guid;
    reader.ReadGuid(data, field, guid);
    return ProgressionKey(guid);
}

std::vector<ProgressionKey> AssetReferences::ReadKeys(engine::FieldReader& reader, const nlohmann::json& data,
                                                      const char* field) {
    std::vector<ProgressionKey> keys;
    const nlohmann::json* list = reader.List(data, field, "progression keys");
    // Without a list the result is empty, so a caller can loop over it with no check of its own.
    if (!list) return keys;
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::string guid;
        // The label carries the position, so the third entry of a field "Keys" is read as
        // "Keys[2]".
        reader.ReadGuidValue((*list)[i], std::string(field) + "[" + std::to_string(i) + "]", guid);
        // One key is added per entry, even for one that gave no guid, so key i still belongs to
        // list entry i.
        keys.push_back(ProgressionKey(guid));
    }
    return keys;
}

void AssetReferences::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    // Each row pairs a JSON field name with the address of the text member it fills, and the
    // member's present value goes in as the fallback. That is how HexagonTileDefault can keep the
    // name set in its declaration. A new text member needs a row here, or Read leaves it as it
    // was.
    for (auto [field, slot] : std::initializer_list<std::pair<const char*, std::string*>>{
             {"ExperienceIcon", &ExperienceIcon},
             {"EcoPointsIcon", &EcoPointsIcon},
             {"CheckmarkIcon", &CheckmarkIcon},
             {"CheckmarkGrayedIcon", &CheckmarkGrayedIcon},
             {"InspectIcon", &InspectIcon},
             {"WaterIcon", &WaterIcon},
             {"RetirementIcon", &RetirementIcon},
             {"EncyclopediaIcon", &EncyclopediaIcon},
             {"SoundpathUINegative", &SoundpathUINegative},
             {"SoundpathUIClick", &SoundpathUIClick},
             {"SoundpathPlaceResource", &SoundpathPlaceResource},
             {"SoundpathJobAssign", &SoundpathJobAssign},
             {"SoundpathJobDone", &SoundpathJobDone},
             {"SoundpathJobComplete", &SoundpathJobComplete},
             {"SoundpathFogEvent", &SoundpathFogEvent},
             {"SoundpathHarvestWater", &SoundpathHarvestWater},
             {"SoundpathWorldOrderComplete", &SoundpathWorldOrderComplete},
             {"SoundpathEncyclopediaPieceUnlock", &SoundpathEncyclopediaPieceUnlock},
             {"ColorSufficientResources", &ColorSufficientResources},
             {"ColorInsufficientResources", &ColorInsufficientResources},
             {"TreeDefaultMaterial", &TreeDefaultMaterial},
             {"TreeHighlightMaterial", &TreeHighlightMaterial},
             {"TreeRetireMaterial", &TreeRetireMaterial},
             {"MaterialRainforestBase", &MaterialRainforestBase},
             {"MaterialRainforestTeleport", &MaterialRainforestTeleport},
             {"MaterialSilouetteUI", &MaterialSilouetteUI},
             {"MaterialFogTransparentDepth", &MaterialFogTransparentDepth},
             {"PooledEffectAnimalFound", &PooledEffectAnimalFound},
             {"HexagonTileDefault", &HexagonTileDefault}})
        *slot = reader.Value(data, field, slot->c_str());
    // An int and a list do not fit the table of string slots, so these two are read on their own.
    FogLayer = reader.Value(data, "FogLayer", 0);
    reader.Read(data, "AreaTileColors", AreaTileColors);

    // Registered references: this folder only declares the classes.
    reader.RegisteredReference(data, "BananaTreeType", BananaTreeType);
    reader.RegisteredReference(data, "WaterTreeType", WaterTreeType);
    reader.RegisteredReference(data, "PioneerTreeType", PioneerTreeType);
    reader.RegisteredReference(data, "HoleEntityType", HoleEntityType);
    reader.RegisteredReference(data, "WaterItemType", WaterItemType);
    reader.RegisteredReference(data, "CoinItemType", CoinItemType);
    reader.RegisteredReference(data, "HardCurrencyItemType", HardCurrencyItemType);
    reader.RegisteredReference(data, "CocoCharacterType", CocoCharacterType);

    PlantingLockedKey = ReadKey(reader, data, "PlantingLockedKey");
    DestructablesLockedKey = ReadKey(reader, data, "DestructablesLockedKey");
    DestructablesLockedWhilePlantableSpotIsAvailableOrHasEssentialTreesKey =
        ReadKey(reader, data, "DestructablesLockedWhilePlantableSpotIsAvailableOrHasEssentialTreesKey");
    RainUnlockedKey = ReadKey(reader, data, "RainUnlockedKey");
    RaidsUnlockedKey = ReadKey(reader, data, "RaidsUnlockedKey");

    // A reward that is absent, null or not an object is skipped, which leaves the amount and item
    // type as they were: 0 and none on a new asset.
    if (const auto reward = data.find("DailyQuestReward"); reward != data.end() && reward->is_object()) {
        // Both names are looked up inside the reward object, not in the asset's top level.
        DailyQuestReward.amount = reader.Value(*reward, "amount", 0);
        reader.RegisteredReference(*reward, "itemType", DailyQuestReward.itemType);
    }
}

}  // namespace canopy
