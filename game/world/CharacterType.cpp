/*
 * Loads character assets and answers for their texts. Read fills the fields from the asset data,
 * Description and LocalizedTitle translate terms built on Title at each call, and FactTerms builds
 * its terms from factTermsBase. Scene components reach a type through FromField, which resolves a
 * guid.
 */
#include "game/world/CharacterType.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneReadContext.h"
#include "game/services/Localization.h"

namespace canopy {

std::string CharacterType::Description() const { return Localization::GetTranslation(Title + "/Description"); }

std::string CharacterType::LocalizedTitle() const { return Localization::GetTranslation(Title); }

const std::vector<std::string>& CharacterType::FactTerms() const {
    // Built on the first call and kept, so Read must have set factTermsBase before. A base of
    // "Owl" gives "Facts/Characters/Owl01" to "Facts/Characters/Owl04"; the fixed "0" keeps two
    // digits for counts up to 9.
    if (factTerms.empty())
        for (int n = 1; n <= FACT_COUNT; ++n)
            factTerms.push_back("Facts/Characters/" + factTermsBase + "0" + std::to_string(n));
    return factTerms;
}

std::vector<const CharacterType*> CharacterType::All() {
    return engine::Runtime::Current().Assets().LoadAll<CharacterType>(RESOURCE_FOLDER);
}

const CharacterType* CharacterType::FromField(const nlohmann::json& fields, const char* field,
                                              engine::SceneReadContext& context) {
    std::string guid;
    context.Read(fields, field, guid);
    if (guid.empty()) return nullptr;
    const auto* type = engine::Runtime::Current().Assets().FindByGuid<CharacterType>(guid);
    // The error is reported and null still returned, so callers must handle null in both cases.
    if (!type) context.Error(field, "no character type with guid '" + guid + "'");
    return type;
}

void CharacterType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    Title = reader.Value(data, "Title", "");
    Icon = reader.Value(data, "Icon", "");
    IconBackgroundColor = reader.Value(data, "IconBackgroundColor", "");
    UnlocksAtLevel = reader.Value(data, "UnlocksAtLevel", 1);
    ViewTemplate = reader.Value(data, "ViewTemplate", "");
    SoundpathDialog = reader.Value(data, "SoundpathDialog", "");
    SoundpathInteraction = reader.Value(data, "SoundpathInteraction", "");
    PolaroidPortrait = reader.Value(data, "PolaroidPortrait", "");
    factTermsBase = reader.Value(data, "factTermsBase", "");
}

}  // namespace canopy
