/*
 * Reads the fields shared by the entity kinds and picks the resource finder's message term.
 */
#include "game/world/EntityType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/services/Localization.h"

namespace canopy {

std::string EntityType::FindResourceDialog() const {
    // Returns the term itself, not its translation. An empty term, or one without a translation,
    // falls through to the default.
    if (!findResourceDialog.empty() && Localization::HasTranslation(findResourceDialog)) return findResourceDialog;
    return "ResourceFinder/DefaultMessage";
}

std::vector<const EntityType*> EntityType::All() {
    return engine::Runtime::Current().Assets().LoadAll<EntityType>(RESOURCE_FOLDER);
}

void EntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    Title = reader.Value(data, "Title", "");
    ViewTemplate = reader.Value(data, "ViewTemplate", "");
    QuestIcon = reader.Value(data, "QuestIcon", "");
    findResourceDialog = reader.Value(data, "findResourceDialog", "");
}

}  // namespace canopy
