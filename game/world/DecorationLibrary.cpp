/*
 * Loads the decoration catalogue and finds its types by guid.
 */
#include "game/world/DecorationLibrary.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/world/DecorationType.h"

namespace canopy {

const DecorationLibrary* DecorationLibrary::Instance() {
    return engine::Runtime::Current().Assets().Load<DecorationLibrary>(RESOURCE_PATH);
}

const DecorationType* DecorationLibrary::FindByGuid(const std::string& guid) const {
    // A linear scan in catalogue order; null entries are skipped, and the first match wins if a
    // guid is listed twice.
    for (const DecorationType* type : List)
        if (type && type->Guid() == guid) return type;
    return nullptr;
}

void DecorationLibrary::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    reader.ReferenceList(data, "List", List);
}

}  // namespace canopy
