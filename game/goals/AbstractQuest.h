#pragma once
// The base of the goals made of requirements: the authored quests and the
// daily quest. Its requirements listen from Initialize to Dispose.

#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace canopy {

class ItemReward;
class QuestRequirement;
class World;

class AbstractQuest {
public:
    // A quest dropped without being disposed must not leave its
    // requirements listening.
    virtual ~AbstractQuest();

    // What the quest pays.
    virtual const ItemReward* Reward() const = 0;
    // Every requirement stops listening; the world is the one whose lists
    // hold the quest.
    virtual void Dispose(World& world);
    // Records that the reward was paid.
    virtual void Complete() = 0;

    // Every requirement starts listening, the last one told it is last.
    void Initialize();
    // Every requirement is met (true without requirements).
    bool CanBeCompleted() const;
    // Pays the reward as pickups at the point (the camera's look-at point),
    // collects them at once, then completes the quest.
    void CollectReward(engine::Vector3 lookAtPoint);

    // saved
    std::vector<std::shared_ptr<QuestRequirement>> Requirements;
    bool IsCompletionShowed = false;
};

}  // namespace canopy
