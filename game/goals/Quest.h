#pragma once
// A running authored quest: clones of its type's requirement templates,
// held in World::Quests from its start until the quest log drops it once
// its reward was collected.

#include "game/goals/AbstractQuest.h"

namespace canopy {

class QuestType;

class Quest : public AbstractQuest {
public:
    // For the save reader.
    Quest() = default;
    // A new quest with clones of the type's templates.
    explicit Quest(const canopy::QuestType* type);

    // The type's reward; none without a type.
    const ItemReward* Reward() const override;
    // The requirements stop listening and the quest leaves the world's list.
    void Dispose(World& world) override;
    // Reports the completion, sets the type's completion key, marks the reward collected.
    void Complete() override;
    // As many requirements as the type has templates, each of the same kind.
    bool HasSameRequirementsAtQuestType() const;

    // saved
    const canopy::QuestType* QuestType = nullptr;
    bool IsNew = true;
    bool IsRewardCollected = false;
};

}  // namespace canopy
