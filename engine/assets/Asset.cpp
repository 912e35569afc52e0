/*
 * Gives assets a default Read that takes no fields, and sets their identity.
 */
#include "engine/assets/Asset.h"

#include <filesystem>

namespace engine {

void Asset::Read(const nlohmann::json&, AssetReader&) {}

void Asset::SetIdentity(std::string newGuid, std::string newResourcePath, std::string newTypeName) {
    guid = std::move(newGuid);
    resourcePath = std::move(newResourcePath);
    // Uses the member because the parameter has been moved from: "Items/Banana" gives "Banana".
    name = std::filesystem::path(resourcePath).filename().string();
    typeName = std::move(newTypeName);
}

}  // namespace engine
