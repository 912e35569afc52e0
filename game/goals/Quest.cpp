/*
 * Carries a quest from its type's templates to its completion. The constructor clones the
 * templates, Complete records the result in the world's progression, and Dispose takes the quest
 * out of the world.
 */
#include "game/goals/Quest.h"

#include <algorithm>
#include <typeinfo>

#include "game/goals/QuestRequirement.h"
#include "game/goals/QuestType.h"
#include "game/services/Analytics.h"
#include "game/world/World.h"

namespace canopy {

Quest::Quest(const canopy::QuestType* type) : QuestType(type) {
    if (!type) return;
    // Cloning keeps the shared templates untouched by this quest's listening and counting.
    for (const auto& requirement : type->Requirements())
        if (requirement) Requirements.push_back(requirement->Clone());
}

const ItemReward* Quest::Reward() const { return QuestType ? &QuestType->Reward : nullptr; }

void Quest::Dispose(World& world) {
    AbstractQuest::Dispose(world);
    auto& quests = world.Quests;
    // The erase may release the last owner of this quest, so no member may be used after it.
    quests.erase(std::remove_if(quests.begin(), quests.end(), [&](const auto& q) { return q.get() == this; }),
                 quests.end());
}

void Quest::Complete() {
    Analytics::Service().DispatchQuestCompleted(*this);
    // The key is what QuestType::IsCompleted later looks up, so it outlives this quest object.
    // Without a type or world only the key is skipped.
    if (QuestType)
        if (World* world = World::Instance().get()) world->Progression.SetKey(QuestType->CompletedProgressionKey());
    IsRewardCollected = true;
}

bool Quest::HasSameRequirementsAtQuestType() const {
    if (!QuestType) return false;
    const auto& templates = QuestType->Requirements();
    // Equal sizes make the shared index below valid for both lists.
    if (templates.size() != Requirements.size()) return false;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        if (!templates[i] || !Requirements[i]) return false;
        const QuestRequirement& authored = *templates[i];
        const QuestRequirement& live = *Requirements[i];
        // typeid of a reference gives the dynamic type, so kinds are compared by position; the
        // same kinds in another order do not match.
        if (typeid(authored) != typeid(live)) return false;
    }
    return true;
}

}  // namespace canopy
