#include "game/core/AssetReferences.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {
namespace {

ProgressionKey KeyFrom(const nlohmann::json& value) {
    if (value.is_string()) return ProgressionKey(value.get<std::string>());
    if (value.is_object()) return ProgressionKey(value.value("guid", std::string()));
    return {};
}

}  // namespace

const AssetReferences* AssetReferences::Instance() {
    return engine::Runtime::Current().Assets().Load<AssetReferences>(RESOURCE_PATH);
}

ProgressionKey AssetReferences::ReadKey(const nlohmann::json& data, const char* field) {
    const auto found = data.find(field);
    return found == data.end() ? ProgressionKey() : KeyFrom(*found);
}

std::vector<ProgressionKey> AssetReferences::ReadKeys(const nlohmann::json& data, const char* field) {
    std::vector<ProgressionKey> keys;
    const auto found = data.find(field);
    if (found == data.end() || !found->is_array()) return keys;
    for (const auto& entry : *found) keys.push_back(KeyFrom(entry));
    return keys;
}

void AssetReferences::Read(const nlohmann::json& data, engine::AssetReader& reader) {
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
    FogLayer = reader.Value(data, "FogLayer", 0);
    if (const auto colors = data.find("AreaTileColors"); colors != data.end() && colors->is_array())
        for (const auto& color : *colors)
            if (color.is_string()) AreaTileColors.push_back(color.get<std::string>());

    // Registered references: this folder only declares the classes.
    reader.RegisteredReference(data, "BananaTreeType", BananaTreeType);
    reader.RegisteredReference(data, "WaterTreeType", WaterTreeType);
    reader.RegisteredReference(data, "PioneerTreeType", PioneerTreeType);
    reader.RegisteredReference(data, "HoleEntityType", HoleEntityType);
    reader.RegisteredReference(data, "WaterItemType", WaterItemType);
    reader.RegisteredReference(data, "CoinItemType", CoinItemType);
    reader.RegisteredReference(data, "HardCurrencyItemType", HardCurrencyItemType);
    reader.RegisteredReference(data, "CocoCharacterType", CocoCharacterType);

    PlantingLockedKey = ReadKey(data, "PlantingLockedKey");
    DestructablesLockedKey = ReadKey(data, "DestructablesLockedKey");
    DestructablesLockedWhilePlantableSpotIsAvailableOrHasEssentialTreesKey =
        ReadKey(data, "DestructablesLockedWhilePlantableSpotIsAvailableOrHasEssentialTreesKey");
    RainUnlockedKey = ReadKey(data, "RainUnlockedKey");
    RaidsUnlockedKey = ReadKey(data, "RaidsUnlockedKey");

    if (const auto reward = data.find("DailyQuestReward"); reward != data.end() && reward->is_object()) {
        DailyQuestReward.amount = reader.Value(*reward, "amount", 0);
        reader.RegisteredReference(*reward, "itemType", DailyQuestReward.itemType);
    }
}

}  // namespace canopy
