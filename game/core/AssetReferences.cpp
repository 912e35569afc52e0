#include "game/core/AssetReferences.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/economy/ItemType.h"

namespace canopy {

const AssetReferences* AssetReferences::Instance() {
    return engine::Runtime::Current().Assets().Load<AssetReferences>(RESOURCE_PATH);
}

void AssetReferences::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    RainUnlockedKey = ReadKey(data, "RainUnlockedKey");
    reader.Reference(data, "HardCurrencyItemType", HardCurrencyItemType);
}

ProgressionKey AssetReferences::ReadKey(const nlohmann::json& data, const char* field) {
    const auto found = data.find(field);
    if (found == data.end()) return {};
    if (found->is_string()) return ProgressionKey(found->get<std::string>());
    if (found->is_object()) return ProgressionKey(found->value("guid", std::string()));
    return {};
}

}  // namespace canopy
