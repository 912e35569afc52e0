/*
 * Defines an authored quest and answers whether it can start or is finished. Read fills the
 * definition from the asset, and a running Quest clones the requirement list. Completion is not
 * stored here: it is a key in the world's progression, built from the asset's name and guid and
 * set by Quest::Complete. The availability checks read the world at each call, so their answer can
 * change between calls.
 */
#include "game/goals/QuestType.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "game/core/AssetReferences.h"
#include "game/economy/ItemType.h"
#include "game/goals/Quest.h"
#include "game/goals/QuestRequirement.h"
#include "game/services/Localization.h"
#include "game/world/Character.h"
#include "game/world/CharacterType.h"
#include "game/world/World.h"

namespace canopy {

ProgressionKey QuestType::CompletedProgressionKey() const {
    // Name and guid are both part of the key, so renaming the asset makes it a different key and
    // completions saved under the old name are no longer found.
    return ProgressionKey("Quest " + Name() + " completed: " + Guid());
}

bool QuestType::IsAvailable() const {
    const World* world = World::Instance().get();
    // The required level itself is enough: with requiredLevel 5, level 4 is refused and level 5
    // passes.
    if (world && world->ExperienceLevel < requiredLevel) return false;
    for (const QuestType* dependency : dependencies) {
        // A dependency is met once completed, or already while it runs and could be completed, so
        // the next quest need not wait for the reward to be collected.
        if (!dependency || dependency->IsCompleted()) continue;
        const Quest* running = world ? world->GetQuest(dependency) : nullptr;
        if (!running || !running->CanBeCompleted()) return false;
    }
    // A finished quest is never offered again.
    if (IsCompleted()) return false;
    // The remaining conditions need a world. Without one, this point is reached only if no
    // dependency is set, as none could count as completed or running.
    if (!world) return true;
    // Empty keys are ignored; every other key must be set.
    for (const ProgressionKey& key : requiredProgressionKeys)
        if (!key.IsEmpty() && !world->Progression.HasKey(key)) return false;
    for (const CharacterType* type : requiredCharacters) {
        const auto& characters = world->Characters();
        // Each required type needs at least one character in the world; with no characters, any
        // entry here fails.
        if (std::none_of(characters.begin(), characters.end(),
                         [type](const auto& character) { return character && character->Type == type; }))
            return false;
    }
    return true;
}

bool QuestType::IsCompleted() const {
    const World* world = World::Instance().get();
    // Without a world nothing counts as completed.
    return world && world->Progression.HasKey(CompletedProgressionKey());
}

bool QuestType::CanBeAutoCompleted() const {
    // This asks the templates, not a running quest's clones. Templates never listen, so their
    // counters do not move and only kinds that test the world directly can turn true here. An
    // empty list gives false.
    return std::any_of(requirements.begin(), requirements.end(), [](const auto& requirement) {
        return requirement && requirement->AutoCompleteQuest() && requirement->IsCompleted();
    });
}

bool QuestType::AreAllTemplatesCompleted() const {
    // Missing entries are passed over, and an empty list gives true, the opposite of
    // CanBeAutoCompleted.
    return std::all_of(requirements.begin(), requirements.end(),
                       [](const auto& requirement) { return !requirement || requirement->IsCompleted(); });
}

std::string QuestType::LocalizedTitle() const { return Localization::GetTranslation(Title); }

std::vector<const QuestType*> QuestType::All() {
    return engine::Runtime::Current().Assets().LoadAll<QuestType>(RESOURCE_FOLDER);
}

void QuestType::Read(const nlohmann::json& data, engine::AssetReader& reader) {
    Title = reader.Value(data, "Title", "");
    // An absent or malformed reward leaves Reward as it was.
    if (const auto reward = data.find("Reward"); reward != data.end() && reward->is_object()) {
        reader.Reference(*reward, "itemType", Reward.itemType);
        Reward.amount = reader.Value(*reward, "amount", 0);
        // A reward without a source is read as "Story"; an unknown name is reported and the former
        // source kept.
        const std::string source = reader.Value(*reward, "Source", "Story");
        if (const auto parsed = ItemSourceFromString(source))
            Reward.Source = *parsed;
        else
            reader.Error("Reward", "unknown item source '" + source + "'");
    }
    HeaderSprite = reader.Value(data, "HeaderSprite", "");
    requiredLevel = reader.Value(data, "requiredLevel", 0);
    requiredProgressionKeys = AssetReferences::ReadKeys(reader, data, "requiredProgressionKeys");
    reader.ReferenceList(data, "requiredCharacters", requiredCharacters);
    reader.ReferenceList(data, "dependencies", dependencies);
    showWhileUnavailable = reader.Value(data, "showWhileUnavailable", false);
    // Cleared first, so reading the asset again replaces the templates instead of appending to
    // them.
    requirements.clear();
    if (const auto list = data.find("requirements"); list != data.end() && !list->is_null()) {
        if (!list->is_array()) {
            reader.Error("requirements", "expected a list of requirements");
        } else {
            for (std::size_t i = 0; i < list->size(); ++i) {
                // The index goes into error texts, so a bad third record is reported as
                // "requirements[2]".
                const std::string field = "requirements[" + std::to_string(i) + "]";
                if (!(*list)[i].is_object()) {
                    reader.Error(field, "expected a requirement");
                    continue;
                }
                // Create returns null for an unknown kind, having reported it; dropping it here
                // keeps null out of the list, and later records are still read.
                if (auto requirement = QuestRequirement::Create((*list)[i], field, reader))
                    requirements.push_back(std::move(requirement));
            }
        }
    }
    // Without this field the quest gets the constant that stands for no level limit.
    DontStartQuestAfterLevel = reader.Value(data, "DontStartQuestAfterLevel", NEVER_SKIPPED_BY_LEVEL);
    reader.ReferenceList(data, "DontStartAfterQuestsCompleted", DontStartAfterQuestsCompleted);
}

}  // namespace canopy
