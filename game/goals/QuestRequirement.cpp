/*
 * Holds what all requirement kinds share: creating one from an authored record, reading the common
 * fields, cloning and starting. Create finds the factory by the "$type" name and lets the new
 * object read its own record. Kinds plug in through the virtual hooks, so they must be registered
 * before content is read.
 */
#include "game/goals/QuestRequirement.h"

#include "game/core/TypeName.h"
#include "game/services/Localization.h"

namespace canopy {

void QuestRequirement::Initialize(bool last) {
    // Set before the hook runs, so a kind can already ask IsLast while it initializes.
    isLast = last;
    OnInitialize();
}

std::shared_ptr<QuestRequirement> QuestRequirement::Clone() const {
    // The kind makes the object and copies its own fields; the shared ones follow here, so
    // CreateClone must not return null.
    std::shared_ptr<QuestRequirement> clone = CreateClone();
    clone->autoCompleteQuest = autoCompleteQuest;
    clone->useTitleOverride = useTitleOverride;
    clone->titleOverride = titleOverride;
    return clone;
}

std::string QuestRequirement::ToString() const { return ReadableTypeName(typeid(*this).name()); }

void QuestRequirement::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    // Absent fields fall back to these defaults, so a record need only name what differs.
    autoCompleteQuest = reader.Value(data, "autoCompleteQuest", false);
    useTitleOverride = reader.Value(data, "useTitleOverride", false);
    titleOverride = reader.Value(data, "titleOverride", "");
}

std::string QuestRequirement::TitleOverrideLabel(int amount) const {
    return Localization::GetTranslation(titleOverride, {{"amount", std::to_string(amount)}});
}

std::shared_ptr<QuestRequirement> QuestRequirement::Create(const nlohmann::json& data, const std::string& field,
                                                           engine::AssetReader& reader) {
    const std::string kind = reader.Value(data, "$type", "");
    const auto factory = Factories().find(kind);
    if (factory == Factories().end()) {
        reader.Error(field, kind.empty() ? "a requirement names no kind in \"$type\""
                                         : "unknown requirement kind '" + kind + "'");
        return nullptr;
    }
    std::shared_ptr<QuestRequirement> requirement = factory->second();
    requirement->Read(data, reader);
    return requirement;
}

std::map<std::string, QuestRequirement::Factory>& QuestRequirement::Factories() {
    // Built on first use, so Register works however early it is called. Registering a name again
    // replaces its factory.
    static std::map<std::string, Factory> factories;
    return factories;
}

}  // namespace canopy
