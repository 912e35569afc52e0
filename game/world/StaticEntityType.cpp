/*
 * Turns the JSON of a hand-placed entity's asset into its flags, titles and stages, and creates
 * the runtime entity that refers back to this type.
 */
#include "game/world/StaticEntityType.h"

#include "game/world/JobType.h"
#include "game/world/StaticEntity.h"

namespace canopy {

// Built from the type's guid, so entities that share this type share one visited key.
ProgressionKey StaticEntityType::VisitedProgressionKey() const {
    return ProgressionKey(ProgressionKey::CONVERTER_VISITED_PREFIX + Guid());
}

std::shared_ptr<Entity> StaticEntityType::CreateEntity(engine::Vector2Int, const std::string& guid) const {
    return std::make_shared<StaticEntity>(this, guid);
}

void StaticEntityType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    EntityType::Read(data, reader);
    HideAfterUsed = reader.Value(data, "HideAfterUsed", false);
    HideWhileExhausted = reader.Value(data, "HideWhileExhausted", false);
    RecoverOnRain = reader.Value(data, "RecoverOnRain", false);
    RandomRotationForView = reader.Value(data, "RandomRotationForView", false);
    SoundpathEntityClicked = reader.Value(data, "SoundpathEntityClicked", "");
    // One title per stage, so a missing or wrong entry still takes its place (as none).
    if (const nlohmann::json* titles = reader.List(data, "OverrideTitlePerStage", "title terms"))
        for (std::size_t i = 0; i < titles->size(); ++i) {
            std::string title;
            // A null entry adds an empty title, which StaticEntity::Name skips in favour of the
            // base name.
            if (!(*titles)[i].is_null())
                reader.ReadValue((*titles)[i], "OverrideTitlePerStage[" + std::to_string(i) + "]", title);
            OverrideTitlePerStage.push_back(title);
        }

    // Fill the list first: references point into it and must not move.
    const auto stages = data.find("Stages");
    if (stages == data.end() || !stages->is_array()) return;
    Stages.resize(stages->size());
    for (std::size_t i = 0; i < stages->size(); ++i) {
        const auto& stage = (*stages)[i];
        // A stage may be the bare job reference instead of an object; wrapping it in an object
        // under "JobType" lets the same reader call handle both forms.
        if (stage.is_string() || stage.is_null())
            reader.Reference(nlohmann::json{{"JobType", stage}}, "JobType", Stages[i].JobType);
        else
            reader.Reference(stage, "JobType", Stages[i].JobType);
    }
}

}  // namespace canopy
