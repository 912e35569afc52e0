#pragma once
// The definition of one authored quest: when it may start, what it asks
// (requirement templates of any kind), what it pays, and when it is skipped
// instead. Authored under the resource folder "Quests".
//
// A quest type's completion is recorded for ever as a progression key built
// from the asset: "Quest <name> completed: <guid>".

#include <memory>
#include <string>
#include <vector>

#include "game/core/SerializableType.h"
#include "game/economy/ItemReward.h"
#include "game/core/ProgressionKey.h"

namespace canopy {

class CharacterType;
class QuestRequirement;

class QuestType : public SerializableType {
public:
    static constexpr const char* RESOURCE_FOLDER = "Quests";
    static constexpr int NEVER_SKIPPED_BY_LEVEL = 9999;

    // authored fields
    // A localized term.
    std::string Title;
    ItemReward Reward{nullptr, 0, ItemSource::Story};
    std::string HeaderSprite;
    int requiredLevel = 0;
    std::vector<ProgressionKey> requiredProgressionKeys;
    std::vector<const CharacterType*> requiredCharacters;
    std::vector<const QuestType*> dependencies;
    bool showWhileUnavailable = false;
    std::vector<std::shared_ptr<QuestRequirement>> requirements;
    int DontStartQuestAfterLevel = NEVER_SKIPPED_BY_LEVEL;
    std::vector<const QuestType*> DontStartAfterQuestsCompleted;

    const std::vector<std::shared_ptr<QuestRequirement>>& Requirements() const { return requirements; }
    int RequiredLevel() const { return requiredLevel; }
    bool ShowWhileUnavailable() const { return showWhileUnavailable; }
    // Replaces the templates.
    void SetRequirements(std::vector<std::shared_ptr<QuestRequirement>> list) { requirements = std::move(list); }
    void Validate() const {}

    ProgressionKey CompletedProgressionKey() const;
    // The world's level, dependencies, own completion, keys and characters allow a start.
    bool IsAvailable() const;
    // The world holds the completion key; false without a world.
    bool IsCompleted() const;
    // Some template that completes the quest on its own is met.
    bool CanBeAutoCompleted() const;
    // Every template is met already (true for none).
    bool AreAllTemplatesCompleted() const;
    // The translated title.
    std::string LocalizedTitle() const;

    // Every quest type, in resource path order, loaded once.
    static std::vector<const QuestType*> All();

    void Read(const nlohmann::json& data, engine::AssetReader& reader) override;
};

}  // namespace canopy
