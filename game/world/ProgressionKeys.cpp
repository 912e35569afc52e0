/*
 * Loads the key catalogue through the asset database and answers lookups by a linear scan, with
 * the plain guid as the label of whatever it cannot resolve.
 */
#include "game/world/ProgressionKeys.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"

namespace canopy {

const ProgressionKeys* ProgressionKeys::Instance() {
    return engine::Runtime::Current().Assets().Load<ProgressionKeys>(RESOURCE_PATH);
}

// When two entries share a guid, the first in the list wins. The result points into Keys, so it
// holds only until that vector changes.
const ProgressionKeys::Key* ProgressionKeys::GetKey(const std::string& guid) const {
    for (const Key& key : Keys)
        if (key.Guid == guid) return &key;
    return nullptr;
}

std::string ProgressionKeys::LabelOf(const std::string& guid) {
    const ProgressionKeys* catalogue = Instance();
    const Key* key = catalogue ? catalogue->GetKey(guid) : nullptr;
    return key ? key->Label : guid;
}

void ProgressionKeys::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    const auto list = data.find("Keys");
    if (list == data.end() || !list->is_array()) return;
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            reader.Error("Keys", "an entry is {\"Guid\", \"Label\"}");
            continue;
        }
        // A missing field becomes an empty string; the entry is still kept.
        Keys.push_back({entry.value("Guid", std::string()), entry.value("Label", std::string())});
    }
}

}  // namespace canopy
