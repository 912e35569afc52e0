#pragma once
// The three reward groups of a quest card and of the daily quest panel:
// the reward still to earn, the reward with its collect button, and the
// collected mark. Exactly one shows at a time.

#include <array>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace canopy {

class AnimatedButton;
class RewardItem;

class QuestRewardGroups {
public:
    // Binds the parts under "Rewards/" and writes the collect captions.
    void Bind(engine::SceneObject& root);
    void Show(bool completable, bool collected);
    // "Uncompleted", "Completed", "Collected", or empty when none shows.
    std::string Shown() const;

    // The reward tiles of the first two groups.
    std::array<RewardItem*, 2> RewardItems() const;
    AnimatedButton* CollectButton() const;

private:
    engine::Handle<engine::SceneObject> uncompleted;
    engine::Handle<RewardItem> uncompletedReward;
    engine::Handle<engine::SceneObject> completed;
    engine::Handle<RewardItem> completedReward;
    engine::Handle<AnimatedButton> collectButton;
    engine::Handle<engine::SceneObject> collected;
};

}  // namespace canopy
